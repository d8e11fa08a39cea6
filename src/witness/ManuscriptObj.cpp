// Stub: replaced by the real loader.
#include "witness/ManuscriptObj.h"

namespace corvane {
ManuscriptObj::ManuscriptObj(const QString& siglum, const QString&, LoadProblems*) : MySigla(siglum) {}
} // namespace corvane
