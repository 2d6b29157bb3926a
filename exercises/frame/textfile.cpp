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

// Why the last read of an input file failed.  The programs read their input
// files one after another, each closed before the next opens, so one is
// enough; it is taken right after the read that failed, before anything
// else (a conversion's ERANGE, say) can change errno.
int read_errno;

// Whether the file beneath has failed a read.  Once it has, the stream
// delivers nothing more: a later read that worked would leave a gap in the
// text.
bool read_failed(FILE *raw)
{
	if (!ferror(raw))
		return false;
	if (read_errno == 0)
		read_errno = errno;
	return true;
}

// Reads a chunk of the file and folds its CR LF pairs in place.  A CR that
// ends the chunk looks at the next byte of the file.
ssize_t text_read(void *cookie, char *buf, size_t size)
{
	FILE *raw = static_cast<FILE *>(cookie);
	if (read_failed(raw))
		return -1;
	// A short read followed by a failing one gives some bytes and the
	// error together: the bytes are delivered now, the error next time.
	size_t n = fread(buf, 1, size, raw);
	bool failed = read_failed(raw);
	if (n == 0)
		return failed ? -1 : 0;
	size_t kept = 0;
	for (size_t i = 0; i < n; i++) {
		char c = buf[i];
		if (c == '\r') {
			if (i + 1 < n) {
				if (buf[i + 1] == '\n') {
					c = '\n';
					i++;
				}
			} else if (!failed) {
				int next = getc(raw);
				if (next == '\n')
					c = '\n';
				else if (next != EOF)
					ungetc(next, raw);
				else
					read_failed(raw);	// takes errno now, if it failed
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
	return text_stream(raw);
}

FILE *text_stream(FILE *raw)
{
	cookie_io_functions_t io = {text_read, NULL, NULL, text_close};
	FILE *fp = fopencookie(raw, "r", io);
	if (fp == NULL) {
		int err = errno;
		fclose(raw);
		errno = err;
	}
	read_errno = 0;
	return fp;
}

void close_input(FILE *fp, const char *name)
{
	if (ferror(fp))
		fail_at_end(name, read_errno);
	fclose(fp);
}
