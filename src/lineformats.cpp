#include "lineformats.h"

#include <cstring>

const QTextCharFormat &LineFormats::plain()
{
    static const QTextCharFormat format;
    return format;
}

void LineFormats::fill(const QTextCharFormat &format, int n)
{
    const bool isPlain = format == plain();
    if (!isPlain)
        filled = format;
    codes.resize(n);
    if (n > 0)
        std::memset(codes.data(), isPlain ? defaultCode : filledCode, size_t(n));
}

void LineFormats::resize(int n)
{
    const int old = codes.size();
    codes.resize(n);
    if (n > old)
        std::memset(codes.data() + old, defaultCode, size_t(n - old));
}
