// Input files in text mode.  The data files come with CR LF line ends; a
// stdio cookie stream folds each CR LF pair into one '\n' beneath fscanf and
// fgets, so their scan rules apply unchanged.  A lone CR stays as it is.
#define _GNU_SOURCE 1
#include "frame.h"

#include <cerrno>
#include <sys/stat.h>
#include <sys/types.h>

// The cookie is the binary stream beneath, so that opening a file allocates
// nothing of our own.
namespace {

ssize_t text_read(void *cookie, char *buf, size_t size)
{
	FILE *raw = static_cast<FILE *>(cookie);
	size_t n = 0;
	while (n < size) {
		int c = getc(raw);
		if (c == EOF)
			break;
		if (c == '\r') {
			int next = getc(raw);
			if (next == '\n')
				c = '\n';
			else if (next != EOF)
				ungetc(next, raw);
		}
		buf[n++] = static_cast<char>(c);
	}
	if (n == 0 && ferror(raw))
		return -1;
	return static_cast<ssize_t>(n);
}

int text_close(void *cookie)
{
	return fclose(static_cast<FILE *>(cookie));
}

} // namespace

FILE *try_open_input(const char *name)
{
	FILE *raw = fopen(name, "rb");
	if (raw == NULL)
		return NULL;
	// A folder opens for reading here but not on the exam platform.
	struct stat st;
	if (fstat(fileno(raw), &st) == 0 && S_ISDIR(st.st_mode)) {
		fclose(raw);
		errno = EISDIR;
		return NULL;
	}
	cookie_io_functions_t io = {text_read, NULL, NULL, text_close};
	FILE *fp = fopencookie(raw, "r", io);
	if (fp == NULL)
		fclose(raw);
	return fp;
}
