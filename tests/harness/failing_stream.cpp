/*
 * Wraps a copy of the given bytes in a read-only stream whose reads hand them out, then fail with
 * EIO; the Source cookie tracks the position and is deleted when the stream closes.
 */
#include "failing_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

struct Source {
	std::string bytes;
	size_t pos = 0;
};

ssize_t give_then_fail(void *cookie, char *buf, size_t size)
{
	Source *s = static_cast<Source *>(cookie);
	size_t n = std::min(size, s->bytes.size() - s->pos);
	// Once pos reaches the end, n is zero, so a read reports an error rather than end of file.
	if (n == 0) {
		errno = EIO;
		return -1;
	}
	memcpy(buf, s->bytes.data() + s->pos, n);
	s->pos += n;
	return static_cast<ssize_t>(n);
}

int forget(void *cookie)
{
	delete static_cast<Source *>(cookie);
	return 0;
}

} // namespace

FILE *failing_stream(const std::string &bytes)
{
	cookie_io_functions_t io = {give_then_fail, nullptr, nullptr, forget};
	Source *s = new Source{bytes};
	FILE *fp = fopencookie(s, "r", io);
	// Without a stream, close never runs forget, so the Source is freed here.
	if (fp == nullptr)
		delete s;
	return fp;
}
