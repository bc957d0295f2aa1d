#ifndef STANDINROUND_H
#define STANDINROUND_H

#include "standinconnection.h"
#include "standinwire.h"

#include <QDeadlineTimer>
#include <QString>
#include <QVector>

// Exchanges with many peers at once, each on its own connection, collected
// against one deadline: the requests all go out first, then every socket is
// waited on together, so peers that do not answer cost that one wait however
// many they are.
class StandinRound
{
public:
    struct Exchange
    {
        StandinConnection *connection = nullptr;
        QString socketPath; // connected to first when the connection is not open
        StandinWire::Request request;
        StandinWire::Reply reply;
        StandinConnection::Outcome outcome = StandinConnection::Outcome::Ok;
    };

    // Fills in every exchange's outcome, and its reply when that is Ok. A
    // connection that does not end Ok is closed.
    static void run(QVector<Exchange> *exchanges, const QDeadlineTimer &deadline);
};

#endif // STANDINROUND_H
