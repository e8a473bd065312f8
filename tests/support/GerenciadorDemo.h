#pragma once

#include "support/FakeDocumentManager.h"

namespace korva::test {

// The demo's document manager (db/demo/85_edoc_transmissao.sql): company 3's
// account and the outcomes its NF-e show.
FakeDocumentManager::Credentials credenciaisGerenciadorDemo();
// The access key of the demo's NF-e number n with emission digit tp.
QString chaveDemo(int n, QChar tp = u'1');
// Scripts the outcomes of load list 1085 and stores the EPEC NF-e as authorised.
void preparaGerenciadorDemo(FakeDocumentManager& manager);

// The SAT service of the demo's third till (db/demo/91_pdv_sat.sql), on the
// demo manager's second port; its cookie is the demo settings' [sat].
FakeDocumentManager::Credentials credenciaisSATDemo();

} // namespace korva::test
