/*
 * Turns a note's place into something the window can open: a witness, that witness's own laisse
 * number and a verse to mark. A place in the reference numbering is looked up in the MELdic of
 * candidate witnesses. A verse place is looked up in its witness's VLdic. When nothing matches,
 * the result has an empty witness or laisse 0, which OpenablePlace::isValid rejects.
 */
#include "gui/NotesPlaces.h"

#include "base/NumberText.h"
#include "startup/LoadedData.h"
#include "startup/WitnessRegistry.h"

namespace corvane {

namespace {

// Returns 0 when the key is absent, so callers treat 0 as "not in this witness".
int numberIn(const ManuscriptObj::Dic& dic, qint64 key) {
    const auto found = dic.constFind(NumberText(key));
    return found == dic.constEnd() ? 0 : static_cast<int>(ReadNumber(*found));
}

} // namespace

OpenablePlace OpenableFor(const LoadedData* data, const NotePlace& place,
                          const QString& currentWitness) {
    if (!data)
        return {};
    if (place.kind == NotePlace::Kind::Reference) {
        // The current witness is tried first and then every siglum in order, so a reference place
        // opens where the reader already is whenever that witness has it.
        QStringList order = Sigla();
        order.prepend(currentWitness);
        for (const QString& siglum : std::as_const(order))
            if (const ManuscriptObj* witness = data->manuscript(siglum))
                if (const int laisse = numberIn(witness->MELdic, place.first); laisse > 0)
                    return {siglum, laisse, 0};
        return {};
    }
    const ManuscriptObj* witness = data->manuscript(place.witness);
    if (!witness)
        return {};
    if (place.kind == NotePlace::Kind::Laisse)
        return {place.witness, static_cast<int>(place.first), 0};
    // For a verse place the laisse comes from the verse's entry in VLdic. If the verse is missing
    // it is 0, which makes the whole result invalid.
    return {place.witness, numberIn(witness->VLdic, place.first), static_cast<int>(place.first)};
}

} // namespace corvane
