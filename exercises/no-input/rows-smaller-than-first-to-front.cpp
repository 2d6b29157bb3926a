// In each row of a built-in matrix, every element smaller than the row's
// first element moves to the very front, one after the other.
#include "frame.h"

enum { ROWS = 10, COLS = 9 };

static void rows_smaller_than_first_to_front(int matrix[][COLS])
{
	for (int i = 0; i < ROWS; i++) {
		int *row = matrix[i];
		int pivot = row[0];
		for (int j = 0; j < COLS; j++)
			if (row[j] < pivot) {
				int v = row[j];
				for (int k = j; k > 0; k--)
					row[k] = row[k - 1];
				row[0] = v;
			}
	}
}

// Nine numbers a line, separated by commas.
static void put_rows(FILE *fp, int matrix[][COLS])
{
	for (int i = 0; i < ROWS; i++) {
		for (int j = 0; j < COLS; j++) {
			fprintf(fp, "%d", matrix[i][j]);
			if (j <= 7)
				fprintf(fp, ",");
		}
		fprintf(fp, "\n");
	}
}

static void write_rows_smaller_than_first_to_front(int matrix[][COLS])
{
	FILE *fp = open_output("out.dat");
	put_rows(fp, matrix);
	close_output(fp, "out.dat");
}

static void run_rows_smaller_than_first_to_front()
{
	int matrix[ROWS][COLS] = {
	    {6, 8, 9, 1, 2, 5, 4, 7, 3}, {3, 5, 8, 9, 1, 2, 6, 4, 7}, {8, 2, 1, 9, 3, 5, 4, 6, 7},
	    {3, 5, 1, 2, 9, 8, 6, 7, 4}, {4, 7, 8, 9, 1, 2, 5, 3, 6}, {4, 7, 3, 5, 1, 2, 6, 8, 9},
	    {9, 1, 3, 5, 8, 6, 2, 4, 7}, {2, 6, 1, 9, 8, 3, 5, 7, 4}, {5, 3, 7, 9, 1, 8, 2, 6, 4},
	    {7, 1, 3, 2, 5, 8, 9, 4, 6},
	};
	rows_smaller_than_first_to_front(matrix);
	put_rows(stdout, matrix);
	write_rows_smaller_than_first_to_front(matrix);
}

int main()
{
	run_rows_smaller_than_first_to_front();
	end_run(0);
}
