/*
 * Keeps at most one paper form for the whole process in a function-local static: define overwrites
 * it, atual returns a copy and limpa empties it.
 */
#include "print/FormularioPapel.h"

namespace korva::print {

namespace {
std::optional<FormularioPapel>& formulario()
{
    static std::optional<FormularioPapel> f;
    return f;
}
} // namespace

void FormulariosPapel::define(const QString& nome, const QSizeF& tamanhoMm)
{
    formulario() = FormularioPapel{nome, tamanhoMm};
}

std::optional<FormularioPapel> FormulariosPapel::atual() { return formulario(); }

void FormulariosPapel::limpa() { formulario().reset(); }

} // namespace korva::print
