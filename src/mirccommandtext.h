#ifndef MIRCCOMMANDTEXT_H
#define MIRCCOMMANDTEXT_H

#include <QString>

// How texts that come from files or from mIRC itself go into the command
// lines sent to mIRC without changing what the line does. mIRC cuts every
// line into commands at " | " before it runs any, quotes or not, reads a run
// of spaces written in the line as one space, and in a line that begins with
// "//" it evaluates $identifiers, %variables and [ ] brackets first; what an
// identifier gives is neither cut, nor shortened, nor evaluated again.
class MircCommandText
{
public:
    // How a text goes into a "//" command so that mIRC, evaluating the line,
    // gets exactly that text back: letters, digits and "_" as they are, every
    // other character as $chr(<code point>), the parts joined by one $+() call.
    static QString literal(const QString &text);

    // "/" + command + " \"" + path + "\"": mIRC runs the line as written. A
    // path that holds " | " or two spaces in a row goes as $qt() of its
    // literal form in a "//" line, so that it stays one path, the same path,
    // of one command. The path may not hold a double quote (no quoting can
    // carry one).
    static QString namingPath(const QString &command, const QString &path);
};

#endif // MIRCCOMMANDTEXT_H
