#ifndef URLRECORDER_H
#define URLRECORDER_H

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Takes the place of the desktop's handler for the given schemes for as long as
// it lives: every address the program opens through QDesktopServices is
// recorded here instead of reaching a browser or a chat client.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    explicit UrlRecorder(const QStringList &schemes);
    ~UrlRecorder() override;

    QList<QUrl> opened;

public slots:
    void open(const QUrl &url);

private:
    QStringList schemes;
};

#endif // URLRECORDER_H
