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

// Reads a chunk of the file and folds its CR LF pairs in place.  A CR that
// ends the chunk looks at the next byte of the file.
ssize_t text_read(void *cookie, char *buf, size_t size)
{
	FILE *raw = static_cast<FILE *>(cookie);
	size_t n = fread(buf, 1, size, raw);
	if (n == 0)
		return ferror(raw) ? -1 : 0;
	size_t kept = 0;
	for (size_t i = 0; i < n; i++) {
		char c = buf[i];
		if (c == '\r') {
			if (i + 1 < n) {
				if (buf[i + 1] == '\n') {
					c = '\n';
					i++;
				}
			} else {
				int next = getc(raw);
				if (next == '\n')
					c = '\n';
				else if (next != EOF)
					ungetc(next, raw);
			}
		}
		buf[kept++] = c;
	}
	return static_cast<ssize_t>(kept);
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
