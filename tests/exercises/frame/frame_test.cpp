#include "frame.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TEST(Digits, FollowTheFormulasWithoutRangeCheck)
{
	struct {
		int v, th, hu, te, un;
	} table[] = {
	    {1234, 1, 2, 3, 4},     {907, 0, 9, 0, 7},       {12345, 12, 3, 4, 5},
	    {-1234, -1, -2, -3, -4}, {-5, 0, 0, 0, -5},       {0, 0, 0, 0, 0},
	    {INT_MIN, -2147483, -6, -4, -8},
	};
	for (auto t : table) {
		Digits d = digits_of(t.v);
		EXPECT_EQ(d.th, t.th) << t.v;
		EXPECT_EQ(d.hu, t.hu) << t.v;
		EXPECT_EQ(d.te, t.te) << t.v;
		EXPECT_EQ(d.un, t.un) << t.v;
	}
	EXPECT_EQ(digit_pair(digits_of(1234).th, digits_of(1234).te), 13);
	EXPECT_EQ(digit_pair(digits_of(-1234).th, digits_of(-1234).te), -13);
}

TEST(Parity, NegativesByTheirRemainder)
{
	EXPECT_TRUE(is_odd(-3));
	EXPECT_TRUE(is_even(-4));
	EXPECT_TRUE(is_even(0));
	EXPECT_TRUE(is_odd(INT_MIN + 1));
	EXPECT_FALSE(is_odd(INT_MIN));
}

TEST(ExchangeSort, IntegersBothWays)
{
	int a[] = {3, 1, 3, 2};
	sort_ascending(a, 4);
	EXPECT_EQ(std::vector<int>(a, a + 4), (std::vector<int>{1, 2, 3, 3}));
	sort_descending(a, 4);
	EXPECT_EQ(std::vector<int>(a, a + 4), (std::vector<int>{3, 3, 2, 1}));
	int one[] = {7};
	sort_ascending(one, 1);
	EXPECT_EQ(one[0], 7);
	sort_ascending(one, 0);
	EXPECT_EQ(one[0], 7);
}

TEST(ExchangeSort, EqualKeysEndAsTheSwapsLeaveThem)
{
	// Sorting by key ascending: (2,a) (1,b) (2,c) (1,d).  i = 0 swaps with
	// j = 1; i = 1 then holds (2,a) and swaps it with (1,d) at j = 3, which
	// leaves (2,c) ahead of (2,a).
	struct Rec {
		int key;
		char tag;
	} r[] = {{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}};
	exchange_sort(r, 4, [](const Rec &x, const Rec &y) { return x.key > y.key; });
	std::string order;
	for (auto &x : r)
		order += x.tag;
	EXPECT_EQ(order, "bdca");
}

// The tests as their loops state them, for small m.
int prime_below_by_loop(int m)
{
	for (int i = 2; i < m; i++)
		if (m % i == 0)
			return 0;
	return 1;
}

int prime_half_by_loop(int m)
{
	for (int i = 2; i <= m / 2; i++)
		if (m % i == 0)
			return 0;
	return 1;
}

TEST(PrimeTests, EdgeValues)
{
	for (int m : {-7, 0, 1, 2, 97})
		EXPECT_EQ(is_prime_below(m), 1) << m;
	for (int m : {4, 9})
		EXPECT_EQ(is_prime_below(m), 0) << m;
	for (int m : {-4, 0, 1, 2, 3, 11})
		EXPECT_EQ(is_prime_half(m), 1) << m;
	for (int m : {4, 9, 25})
		EXPECT_EQ(is_prime_half(m), 0) << m;
}

TEST(PrimeTests, AgreeWithTheirLoopsOnSmallValues)
{
	for (int m = -100; m <= 5000; m++) {
		ASSERT_EQ(is_prime_below(m), prime_below_by_loop(m)) << m;
		ASSERT_EQ(is_prime_half(m), prime_half_by_loop(m)) << m;
	}
}

TEST(PrimeTests, LargeValuesNearTheTopOfTheRange)
{
	// 46337 is the largest prime below the square root of 2^31; its square
	// has no other divisor.
	struct {
		int m, prime;
	} table[] = {
	    {INT_MAX, 1},        {2147483629, 1}, {2147483587, 1}, {2147483646, 0},
	    {2147483645, 0},     {46337 * 46337, 0}, {46327 * 46337, 0}, {INT_MIN, 1},
	};
	for (auto t : table) {
		EXPECT_EQ(is_prime_below(t.m), t.prime) << t.m;
		EXPECT_EQ(is_prime_half(t.m), t.prime) << t.m;
	}
}

TEST(IntScanner, EndsForGoodAtTheFirstReadThatStoresNothing)
{
	// After "- " the failed read has taken the sign: one more read would
	// store 5.
	struct {
		std::string text;
		IntFormat format;
		std::vector<int> stored;
	} table[] = {
	    {"1 2 - 5 6", percent_d, {1, 2}},
	    {"1,2,x,3", percent_d_comma, {1, 2}},
	    {"1,2 ,3", percent_d_comma, {1, 2}},
	    {"1 2,3", percent_d, {1, 2}},
	    {"-7\n+8\n", percent_d, {-7, 8}},
	    {"", percent_d, {}},
	};
	for (auto &t : table) {
		FILE *fp = fmemopen(t.text.data(), t.text.size(), "r");
		ASSERT_NE(fp, nullptr);
		IntScanner in{fp, t.format};
		std::vector<int> stored;
		int v = 99;
		while (stored.size() < 10 && in.next(v))
			stored.push_back(v);
		EXPECT_EQ(stored, t.stored) << t.text;
		int last = v;
		EXPECT_FALSE(in.next(v)) << t.text;
		EXPECT_EQ(v, last) << t.text;
		fclose(fp);
	}
}

// A read of 80 bytes takes at most 79 characters.  Whether it filled the
// row tells a line feed that ends the row from an empty line after it,
// also when the row holds a NUL.
TEST(RowRead, TellsARowThatFilledItsRead)
{
	std::string x79(79, 'x'), nul79 = std::string(40, 'y') + '\0' + std::string(38, 'y');
	struct {
		std::string text;
		std::vector<RowEnd> ends;
	} table[] = {
	    {"abc\n", {line_end, end_of_file}},
	    {"abc", {line_end, end_of_file}},
	    {std::string(78, 'x') + "\n", {line_end, end_of_file}},
	    {x79 + "\n", {row_full, line_end, end_of_file}},
	    {x79, {row_full, end_of_file}},
	    {nul79 + "\n", {row_full, line_end, end_of_file}},
	    {"", {end_of_file}},
	};
	for (auto &t : table) {
		FILE *fp = fmemopen(t.text.data(), t.text.size(), "r");
		ASSERT_NE(fp, nullptr);
		std::vector<RowEnd> ends;
		char row[80];
		do {
			memset(row, 'Q', sizeof row);
			ends.push_back(read_row(fp, row, sizeof row));
			// A read that stops short of the last byte leaves it as it was.
			if (ends.back() == end_of_file || t.text.size() < 78) {
				EXPECT_EQ(row[79], 'Q') << t.text.size();
			}
		} while (ends.back() != end_of_file && ends.size() < 5);
		EXPECT_EQ(ends, t.ends) << t.text.size() << " bytes";
		fclose(fp);
	}
}

// Runs each test in a fresh working directory, as the programs run.
class InWorkDir : public testing::Test {
protected:
	void SetUp() override
	{
		old_ = fs::current_path();
		fs::current_path(dir_.path());
	}
	void TearDown() override { fs::current_path(old_); }
	fs::path old_;
	TempDir dir_{"frame"};
};

using ReadComma = InWorkDir;

TEST_F(ReadComma, StopsWhereTheScanRulesStop)
{
	struct {
		const char *file;
		std::vector<int> stored;
	} table[] = {
	    {"12,13,14", {12, 13, 14}},
	    {"12\n13\n", {12, 13}},
	    {"12 ,13,14", {12}},
	    {"", {}},
	    {"12,\r\n13,\r\n-14,", {12, 13, -14}},
	    {"1, 2,x,3", {1, 2}},
	    {"12,- 5,6", {12}},
	};
	for (auto t : table) {
		write_file("in.dat", t.file);
		int values[300] = {};
		read_300_ints_comma(values);
		std::vector<int> expected = t.stored;
		expected.resize(300, 0);
		EXPECT_EQ(std::vector<int>(values, values + 300), expected) << t.file;
	}
}

using TextMode = InWorkDir;

TEST_F(TextMode, CrLfPairsReadAsOneLineFeed)
{
	write_file("in.dat", std::string("ab\r\ncd\r\n\re\r\r\n\r", 15));
	FILE *fp = try_open_input("in.dat");
	ASSERT_NE(fp, nullptr);
	std::vector<std::string> lines;
	char buf[81];
	while (fgets(buf, sizeof buf, fp))
		lines.push_back(buf);
	fclose(fp);
	EXPECT_EQ(lines, (std::vector<std::string>{"ab\n", "cd\n", "\re\r\n", "\r"}));
}

TEST_F(TextMode, CrLfSplitAcrossBufferRefills)
{
	// The stream refills its buffer a power of two bytes at a time.  Lines
	// of 9 bytes put a CR at every offset modulo 9, so some CR LF pair
	// straddles a refill for any buffer up to 16 KiB in the file's 200000
	// bytes; it must still read as one line feed.
	std::string data, expected;
	while (data.size() < 200000) {
		data += "123456,\r\n";
		expected += "123456,\n";
	}
	write_file("in.dat", data);
	FILE *fp = try_open_input("in.dat");
	ASSERT_NE(fp, nullptr);
	std::string read;
	for (int c; (c = getc(fp)) != EOF;)
		read += static_cast<char>(c);
	fclose(fp);
	EXPECT_TRUE(read == expected) << read.size() << " bytes read, " << expected.size() << " expected";
}

TEST_F(TextMode, MissingFileOrFolderDoesNotOpen)
{
	EXPECT_EQ(try_open_input("in.dat"), nullptr);
	fs::create_directory("in.dat");
	EXPECT_EQ(try_open_input("in.dat"), nullptr);
}

} // namespace
