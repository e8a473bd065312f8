#pragma once

#include "host/EmbeddedCluster.h"
#include "host/ModuleLibrary.h"

#include <QString>

namespace korva::host {

// The certificate and guide layouts --certificado and --guia set on the
// embedded database before the screen opens (empty: left as they are).
struct DemoLayouts {
    QString certificate;
    QString guide;

    bool any() const { return !certificate.isEmpty() || !guide.isEmpty(); }
};

// What is wrong with the names, before anything runs (empty when nothing):
// each takes a print export of its own document.
QString checkDemoLayouts(const DemoLayouts& layouts);

// Only names the module exports are written, as the schema's owner, to
// imprime_certificado_inspecao and imprime_guia_transito; false (and nothing
// written) when one is not an export.
bool setDemoLayouts(const EmbeddedCluster& cluster, const ModuleLibrary& module, const DemoLayouts& layouts);

} // namespace korva::host
