// A stream that gives some bytes and then fails, as a disk that gives up
// in the middle of a file.
#pragma once

#include <cstdio>
#include <string>

// A binary stream open for reading that reads as bytes, then fails every
// further read with EIO.  A read of more than bytes holds gets the bytes
// and the failure within one call of fread: a short read, then a failing
// one.
FILE *failing_stream(const std::string &bytes);
