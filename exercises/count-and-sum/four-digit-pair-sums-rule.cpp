// The i from 1000 to 5000 whose thousands plus hundreds digit equals the
// tens plus units digit and ten times the units minus thousands digit.
#include "count-and-sum.h"

static void four_digit_pair_sums_rule()
{
	for (int i = 1000; i <= 5000; i++) {
		Digits d = digits_of(i);
		if (d.th + d.hu == d.te + d.un && d.th + d.hu == (d.un - d.th) * 10) {
			cnt++;
			sum += i;
		}
	}
}

static void show_cnt_and_sum()
{
	printf("满足条件的自然数的个数= %d\n", cnt);
	printf("满足条件的自然数值的和= %d\n", sum);
}

int main()
{
	run_count_and_sum(four_digit_pair_sums_rule, show_cnt_and_sum);
	end_run(0);
}
