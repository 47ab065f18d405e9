#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The one line a later start sends to the running copy, read as its bytes
// come in any pieces: no more than the line's own bytes are ever looked at,
// and the first byte that cannot belong to it ends the reading.
namespace vorbix {

inline const QByteArray ForwardRequest = QByteArrayLiteral("forward\n");

class ForwardRequestReader {
public:
    enum class Verdict { Waiting, Forward, Refused };

    // Takes at most wanted() of the bytes; the rest is never looked at.
    Verdict feed(QByteArrayView bytes);
    // How many more bytes the line needs; 0 once the verdict is given.
    qsizetype wanted() const;
    Verdict verdict() const { return state; }

private:
    qsizetype matched = 0;
    Verdict state = Verdict::Waiting;
};

}  // namespace vorbix
