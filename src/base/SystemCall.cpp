#include "base/SystemCall.h"

#include <cstring>

namespace corvane {

QString SystemErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace corvane
