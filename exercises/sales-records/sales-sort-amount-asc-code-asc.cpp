// Sales records by amount, then product code, both ascending.
#include "sales-records.h"

static void sales_sort_amount_asc_code_asc()
{
	sort_sales_records(compare_amount, compare_code, ascending);
}

int main()
{
	run_sales_sort(sales_sort_amount_asc_code_asc);
	end_run(0);
}
