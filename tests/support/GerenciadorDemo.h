#pragma once

#include "support/FakeDocumentManager.h"
#include "support/FakeXmlStorage.h"

namespace korva::test {

// The demo's document manager (db/demo/edoc/transmissao.sql): company 3's
// account and the outcomes its NF-e show.
FakeDocumentManager::Credentials credenciaisGerenciadorDemo();
// The access key of the demo's NF-e number n with emission digit tp, issued
// on dia: the demo's day as its server holds it (korva.demo_carga), which is
// not the test's own date when the two clocks stand in other time zones.
QString chaveDemo(int n, const QDate& dia, QChar tp = u'1');
// Scripts the outcomes of load list 1085 and stores the EPEC NF-e as
// authorised, the documents of the demo loaded on dia.
void preparaGerenciadorDemo(FakeDocumentManager& manager, const QDate& dia);

// The demo's XML storage (db/demo/inbound/sefaz.sql): company 3's
// account and the NF-e addressed to it. A new inbound invoice typed with
// key 1 reads authorised, 2 cancelled, 3 is known only after the manager's
// DF-e synchronisation (the manager hands it over).
QString chaveEntradaSefazDemo(int n);
void preparaArmazenamentoDemo(FakeXmlStorage& armazenamento, FakeDocumentManager& manager, const QDate& dia);

// The NF-e of the demo's XML import (db/demo/inbound/importacao_xml.sql),
// fetched by key: 1 of supplier 9461, 2 of an issuer who is no supplier, 3
// already entered as invoice 7463. preparaGerenciadorDemo stores them.
QString chaveImportacaoXmlDemo(int n);
void preparaImportacaoXmlDemo(FakeDocumentManager& manager);
// NF-e 97201, layout 3.10, of supplier 9461: its cheese on the supplier's
// order 2026/96501 (xPed), for the NF-e 3.10 / CT-e 2.00 mapping screen.
QString chaveNFe310ImportacaoXmlDemo();
// NF-e 98201, layout 2.00 (dated in dEmi), of supplier 9461, for the oldest mapping screen.
QString chaveNFe200ImportacaoXmlDemo();

// The SAT service of the demo's third till (db/demo/edoc/pdv_sat.sql), on the
// demo manager's second port; its cookie is the demo settings' [sat].
FakeDocumentManager::Credentials credenciaisSATDemo();

} // namespace korva::test
