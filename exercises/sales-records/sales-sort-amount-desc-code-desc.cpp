// Sales records by amount, then product code, both descending.
#include "sales-records.h"

static void sales_sort_amount_desc_code_desc()
{
	sort_sales_records(compare_amount, compare_code, descending);
}

int main()
{
	run_sales_sort(sales_sort_amount_desc_code_desc);
	end_run(0);
}
