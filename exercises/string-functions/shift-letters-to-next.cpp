// Every letter becomes the next one, z wraps to a and Z to A.
#include "string-functions.h"

static void shift_letters_to_next(char *s)
{
	for (; *s != '\0'; s++) {
		if (*s == 'z')
			*s = 'a';
		else if (*s == 'Z')
			*s = 'A';
		else if ((*s >= 'a' && *s < 'z') || (*s >= 'A' && *s < 'Z'))
			*s = static_cast<char>(*s + 1);
	}
}

int main()
{
	run_string_convert(shift_letters_to_next);
	end_run(0);
}
