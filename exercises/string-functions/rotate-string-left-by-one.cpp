// The first character moves to the end.
#include "string-functions.h"

#include <cstring>

static void rotate_string_left_by_one(char *s)
{
	size_t len = strlen(s);
	if (len == 0)
		return;
	char first = s[0];
	memmove(s, s + 1, len - 1);
	s[len - 1] = first;
}

int main()
{
	run_string_convert(rotate_string_left_by_one);
	end_run(0);
}
