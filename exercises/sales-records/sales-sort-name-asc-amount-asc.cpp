// Sales records by product name, then amount, both ascending.
#include "sales-records.h"

static void sales_sort_name_asc_amount_asc()
{
	sort_sales_records(compare_name, compare_amount, ascending);
}

int main()
{
	run_sales_sort(sales_sort_name_asc_amount_asc);
	end_run(0);
}
