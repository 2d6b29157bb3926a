// The digit assignments with 3 * SIX = 2 * NINE.  Different letters may
// take the same digit; each solution is shown as it is found.
#include "count-and-sum.h"

static void six_nine_puzzle()
{
	for (int s = 1; s <= 9; s++)
		for (int i = 0; i <= 9; i++)
			for (int x = 0; x <= 9; x++)
				for (int n = 1; n <= 9; n++)
					for (int e = 0; e <= 9; e++) {
						int six = 100 * s + 10 * i + x;
						int nine = 1000 * n + 100 * i + 10 * n + e;
						if (3 * six == 2 * nine) {
							cnt++;
							sum += six + nine;
							printf("six=%d,nine=%d\n", six, nine);
						}
					}
}

static void show_cnt_and_sum()
{
	printf("满足条件的个数=%d\n", cnt);
	printf("满足条件所有的SIX与NINE的和=%d\n", sum);
}

int main()
{
	run_count_and_sum(six_nine_puzzle, show_cnt_and_sum);
	end_run(0);
}
