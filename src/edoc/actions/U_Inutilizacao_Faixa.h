#pragma once

#include "db/Query.h"
#include "ui/DatasetModel.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class QGridLayout;

namespace korva {

namespace ui {
class DBEdit;
class DataSource;
} // namespace ui
class ManagerEDoc;
class TF_DetailGrid5;
struct TConfiguracaoManager;

// What the NF-e/NFS-e and the CT-e voiding screens do alike with a range.
namespace inutilizacao {

// "Novo" off and "Gravar" as "&Inutilizar".
void preparaBarra(TF_DetailGrid5& tela);
// An edit of the range's row, its caption in the column before it.
ui::DBEdit* campo(QGridLayout& g, ui::DataSource* ds, int linha, int coluna, const char* nome, const QString& rotulo,
                  const char* campoBanco);
// The columns every list of voided ranges shows.
QList<ui::DatasetModel::Column> colunas();
// The edits' exits done, the user's yes to voiding.
bool confirma(TF_DetailGrid5& tela);
// Série and both ends of the range typed; the message names the first empty one.
bool faixaPreenchida(db::Query& r);
// The range in order and the reason long enough.
bool faixaEMotivoValidos(db::Query& r, const QString& motivo);

using Envio = std::function<void(const QString& inicial, const QString& final_, const QString& motivo,
                                 const QString& serie, double empresa)>;
// The company on the row, then the range and the reason as typed to envia;
// what fails (but a silent abort) comes back as "Problemas ao Inutilizar
// numeração!".
void enviaFaixa(db::Query& r, const std::function<QVariant()>& empresa, const ui::DBEdit& motivo, const Envio& envia);
// The manager's settings in a parameters row (EDOC_* and CNPJ).
TConfiguracaoManager configuracao(db::Query& p);
// Runs passo; what fails (but a silent abort) is shown, masked by the manager.
void avisaFalha(ManagerEDoc& manager, const std::function<void()>& passo);
// The accepted range stored with its protocol in one transaction, then the
// authority's message.
void gravaAceita(db::Query& r, const QString& protocolo, const QString& mensagem);

} // namespace inutilizacao

} // namespace korva
