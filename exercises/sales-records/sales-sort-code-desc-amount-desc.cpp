// Sales records by product code, then amount, both descending.
#include "sales-records.h"

static void sales_sort_code_desc_amount_desc()
{
	sort_sales_records(compare_code, compare_amount, descending);
}

int main()
{
	run_sales_sort(sales_sort_code_desc_amount_desc);
	end_run(0);
}
