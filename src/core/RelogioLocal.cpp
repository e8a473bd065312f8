/*
 * Reads the time through one replaceable function shared by the process; while it is empty, the
 * system clock answers.
 */
#include "core/RelogioLocal.h"

namespace korva {

namespace {

std::function<QDateTime()>& relogio()
{
    static std::function<QDateTime()> r;
    return r;
}

} // namespace

QDateTime RelogioLocal::Agora()
{
    return relogio() ? relogio()() : QDateTime::currentDateTime();
}

void RelogioLocal::Define(std::function<QDateTime()> Relogio)
{
    relogio() = std::move(Relogio);
}

} // namespace korva
