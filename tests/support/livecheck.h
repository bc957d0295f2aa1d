#ifndef LIVECHECK_H
#define LIVECHECK_H

#include "checkerrecorder.h"

#include <QString>
#include <QStringList>

#include <memory>

class Choices;
class MslTextEditor;
class QTextDocument;
class Syntaxer;

// A script edited the way a user edits it, checked live by its checker, and
// the comparison of what that live check left with a fresh check of the same
// text in a second document: the findings as the error list holds them, every
// line's colours and every line's record.
//
// A record's level and detail keep their values until a header rewrites them,
// so they are compared only where both checks wrote them: every edit first
// marks them unwritten on the live side, and the fresh document's lines start
// marked before their check.
class LiveCheck
{
public:
    enum Kind { AliasFile, RemoteScript };
    explicit LiveCheck(Kind kind);
    ~LiveCheck();

    // Replaces the live text as opening a file does.
    void load(const QString &text);

    // The edits, each one change of the live document (positions are offsets
    // in its text; indent is one edit block over several lines).
    void insert(int position, const QString &text);
    void remove(int position, int length);
    void replace(int position, int length, const QString &text);
    void indent(int firstLine, int lastLine);
    // Puts each character of text that differs from the live text's in its
    // place, in one edit block, as the code clean-up does (text is as long).
    void replaceChanged(const QString &text);
    void undo();
    void redo();

    // Makes one edit chosen by c, of any shape.
    void randomEdit(Choices &c);
    // Every edit since the text was loaded, each written as a call of the
    // edits above (for instance `remove(12, 3);`).
    const QStringList &edits() const { return log; }
    // Makes the edits written so, one after another; false when the text is
    // not such a list.
    bool play(const QString &edits);

    // The end-of-document check that the window's timer runs, on the live side.
    void tick();

    // Checks the live text afresh (with the end check when withEnd) and
    // describes the first line where the live state differs; empty when none.
    QString difference(bool withEnd);

    QTextDocument *document() const;
    // The lines' own texts joined by line feeds: loaded again, they make the
    // same lines (toPlainText would turn a no-break space into a space and a
    // line separator into a line break).
    QString text() const;
    // The live findings, as the error list holds them.
    const CheckerRecorder &findings() const { return *live.recorder; }

private:
    struct Side {
        std::unique_ptr<MslTextEditor> view;
        Syntaxer *syntaxer = nullptr;
        std::unique_ptr<CheckerRecorder> recorder;
    };
    void create(Side &side);
    void change(int position, int length, const QString &text);
    void endCheck(Side &side);
    void markLiveUnwritten();

    Kind kind;
    DistinctTheme theme;
    Side live;
    Side fresh;
    QStringList log;
};

#endif // LIVECHECK_H
