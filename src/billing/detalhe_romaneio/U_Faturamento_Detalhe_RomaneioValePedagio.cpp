// A toll voucher of a load list.
#include "billing/detalhe_romaneio/U_Faturamento_Detalhe_RomaneioValePedagio.h"

#include "billing/detalhe_romaneio/DetalheRomaneioComum.h"
#include "db/Query.h"
#include "ui/CharCase.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"

#include <QGridLayout>
#include <QLabel>

namespace korva {

// Stays null until the code that creates the dialog assigns it, since the constructor does not
// register itself here.
TF_Faturamento_Detalhe_RomaneioValePedagio* F_Faturamento_Detalhe_RomaneioValePedagio = nullptr;

// All six fields bind to fonte, which the caller supplies and which is not kept as a member; the
// dialog itself creates only the two lookup lists.
TF_Faturamento_Detalhe_RomaneioValePedagio::TF_Faturamento_Detalhe_RomaneioValePedagio(ui::DataSource* fonte,
                                                                                       QWidget* parent)
    : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_Faturamento_Detalhe_RomaneioValePedagio"));
    setWindowTitle(QStringLiteral("Detalhes CT-e Vale Pedagio"));
    // Builds a lookup query owned by the form but leaves it closed; FormShow opens it. The view
    // name is pasted into the SQL through %1, because an identifier cannot be a bound parameter,
    // so pass only fixed literals.
    const auto lista = [this](const char* nome, const char* vista) {
        auto* q = new db::Query(this);
        q->setObjectName(QString::fromLatin1(nome));
        // DESCRITIVO joins code and text for display: CODIGO 1 with DESCRICAO 'ABC' reads '1 -
        // ABC'.
        q->setSql(QStringLiteral("SELECT /*PRG#4407*/ CODIGO, CONCAT(CODIGO, ' - ', DESCRICAO) DESCRITIVO FROM %1 ORDER BY CODIGO")
                      .arg(QLatin1String(vista)));
        return q;
    };
    Q_TipoValePedagio = lista("Q_TipoValePedagio", "KORVA_FIS.V_TIPO_VALE_PEDAGIO");
    Q_CombinacaoVeicular = lista("Q_CombinacaoVeicular", "KORVA_FIS.V_COMBINACAO_VEICULAR");
    QGridLayout* g = detalhe_romaneio::corpoDialogo(*this, Band.Panel_ToolBar);
    // The widget that carries the grid layout becomes the parent of the labels and combos created
    // below.
    QWidget* corpo = g->parentWidget();
    using detalhe_romaneio::editor;
    const auto edit = [&](int linha, const char* nome, const char* rotulo, const char* campo) {
        ui::DBEdit* e = editor(corpo, g, linha, 0, nome, rotulo, campo, fonte);
        e->setCharCase(ui::CharCase::Upper);
        return e;
    };
    edtFornecedorCNPJ = edit(0, "edtFornecedorCNPJ", "CNPJ Fornecedor", "FORNECEDOR_CNPJ");
    edtNumComprovante = edit(1, "edtNumComprovante", "Número Comprovante", "NUM_COMPROVANTE");
    edtResponsavelCNPJ = edit(2, "edtResponsavelCNPJ", "CNPJ Responsável Pagamento", "RESPONSAVEL_CNPJ");
    edtValor = edit(3, "edtValor", "Valor Vale Pedágio", "VALOR");
    // A combo has two sides: the list side reads CODIGO and DESCRITIVO from q, the data side ties
    // the chosen code to campo in fonte. Labels go through fromUtf8 because they have accents: the
    // two bytes of 'ç' would show as two characters under fromLatin1, which suits the plain ASCII
    // names.
    const auto combo = [&](int linha, const char* nome, const char* rotulo, const char* campo, db::Query* q) {
        auto* c = new ui::DBLookupComboBox(corpo);
        c->setObjectName(QString::fromLatin1(nome));
        c->setListSource(new ui::DataSource(q, this));
        c->setKeyField(QStringLiteral("CODIGO"));
        c->setListField(QStringLiteral("DESCRITIVO"));
        c->setDataSource(fonte);
        c->setDataField(QString::fromLatin1(campo));
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), corpo), linha, 0);
        g->addWidget(c, linha, 1);
        return c;
    };
    // Rows 4 and 5 continue below the edits in rows 0 to 3. The queries are passed by pointer
    // value, so both must already have been created.
    cmbTipo = combo(4, "cmbTipo", "Tipo", "TIPO", Q_TipoValePedagio);
    cmbCombinacao = combo(5, "cmbCombinacao", "Combinação Veicular", "COMBINACAO_VEICULAR", Q_CombinacaoVeicular);
    FirstTabField = edtFornecedorCNPJ;
}

TF_Faturamento_Detalhe_RomaneioValePedagio::~TF_Faturamento_Detalhe_RomaneioValePedagio()
{
    // Clears the global only if it still points to this instance, so destroying an older dialog
    // does not drop a newer one.
    if (F_Faturamento_Detalhe_RomaneioValePedagio == this)
        F_Faturamento_Detalhe_RomaneioValePedagio = nullptr;
}

void TF_Faturamento_Detalhe_RomaneioValePedagio::FormShow(QObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    // Closing before opening runs the lists again at each show, so rows changed in the views since
    // the last one appear. The combos are refreshed only after both queries are open, as they read
    // their lists from them.
    for (db::Query* q : {Q_TipoValePedagio, Q_CombinacaoVeicular}) {
        q->close();
        q->open();
    }
    cmbTipo->refreshList();
    cmbCombinacao->refreshList();
}

} // namespace korva
