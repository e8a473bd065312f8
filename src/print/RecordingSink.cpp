/*
 * Joins the transcripts of the recorded page jobs; raw jobs stay out.
 */
#include "print/RecordingSink.h"

#include "print/Transcript.h"

namespace korva::print {

QString RecordingSink::transcript() const
{
    QString out;
    for (const Sent& s : jobs)
        out += Transcript::of(s.job);
    return out;
}

} // namespace korva::print
