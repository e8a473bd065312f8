// The boleto and bill pages of the modality form: the bar code or line typed,
// pasted or scanned, its split into the record by the type's layout rows, the
// field grid, the supplier's bank and bar-code type, and the reader.
#include "banking/CodigosPagamento.h"
#include "core/PortaSerial.h"
#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Query.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "finance/titulo_pagar/modalidade/PaginasBoleto.h"
#include "finance/titulo_pagar/modalidade/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/titulo_receber/liquidacao/LeitorCheque.h"
#include "framework/C_PesquisaGlobal.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/DatasetModel.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/FocusTracker.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>

#include <array>

namespace korva {

namespace {

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");
const QString kInformeBanco = QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!");

// Tells whether the row's payment code belongs to this page. With exigeBanco the code is searched
// as a substring of codigos, so an empty code must be refused first: contains() is true for an
// empty string on any text.
bool codigoDaPagina(const modalidade::PaginaBoleto& p, const QString& Codigo)
{
    // The four database-driven banks look the code up inside their text.
    if (p.exigeBanco)
        return !Codigo.isEmpty() && QString::fromLatin1(p.codigos).contains(Codigo);
    // The other pages hold a space-separated list and need a whole entry to match: against a list
    // "30 31" the code "31" is found, while "3" is not, though the substring test above would
    // accept it.
    return QString::fromLatin1(p.codigos).split(u' ').contains(Codigo);
}

} // namespace

// Builds the panel and wires its handlers. The handlers keep p by reference, so the page
// description must outlive the form. DS_Grid and ComPortLeitor must exist before the call, since
// the grid and the reader's signals are tied to them here.
void TF_Titulo_Pagar_Detalhe_Modalidade::montaPaginaBoleto(const modalidade::PaginaBoleto& p, QWidget* pagina,
                                                            ui::DataSource* ds)
{
    // The page must already carry a QGridLayout: the static_cast does not check it.
    auto* g = static_cast<QGridLayout*>(pagina->layout());
    auto* painel = new QWidget(pagina);
    painel->setObjectName(QStringLiteral("pnlBoleto") + QString::fromLatin1(p.subAba));
    auto* v = new QGridLayout(painel);
    v->setContentsMargins(0, 0, 0, 0);
    // The object names given here and in the next two helpers are the only link to the other
    // methods, which find the widgets again with findChild and the same entry of p. A name changed
    // on one side alone breaks the lookup.
    const auto rotulo = [&](const char* nome, const QString& texto = {}) {
        auto* l = new QLabel(texto, painel);
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    const auto campo = [&](const char* nome, const char* coluna) {
        auto* e = new ui::DBEdit(painel);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDataSource(ds);
        e->setDataField(QString::fromLatin1(coluna));
        e->setFixedWidth(60);
        return e;
    };
    const auto busca = [&](const char* nome, QWidget* edit) {
        auto* b = new ui::SpeedButton(QStringLiteral("..."), painel);
        b->setObjectName(QString::fromLatin1(nome));
        ui::ligaTeclaBusca(edit, b);
        return b;
    };
    ui::DBEdit* banco = campo(p.bancoForn, "CODIGO_BANCO_FORNECEDOR");
    ui::SpeedButton* psqBanco = busca(p.psqBanco, banco);
    ui::DBEdit* tipo = campo(p.tipo, "ID_TIPO_CODBAR");
    ui::SpeedButton* psqTipo = busca(p.psqTipo, tipo);
    auto* linha1 = new QHBoxLayout;
    linha1->addWidget(new QLabel(QStringLiteral("Banco Fornecedor"), painel));
    linha1->addWidget(banco);
    linha1->addWidget(psqBanco);
    linha1->addWidget(rotulo(p.lblBanco), 1);
    linha1->addWidget(new QLabel(QStringLiteral("Tipo CodBar"), painel));
    linha1->addWidget(tipo);
    linha1->addWidget(psqTipo);
    linha1->addWidget(rotulo(p.lblTipo), 1);
    v->addLayout(linha1, 0, 0, 1, 2);
    auto* grupo = new ui::RadioGroup(QStringLiteral(" Tipo Lay-Out "), painel);
    grupo->setObjectName(QString::fromLatin1(p.grupo));
    grupo->setItems({QStringLiteral("Código de Barra"), QStringLiteral("Linha Digitável")});
    grupo->setColumns(2);
    // The first choice is set before onClick is assigned further down, so building the page cannot
    // start a rebuild of the field grid.
    grupo->setItemIndex(0);
    auto* codigo = new ui::Edit(painel);
    codigo->setObjectName(QString::fromLatin1(p.codBarras));
    // 47 is the length of a boleto's typed line: the 44 digits of the bar code plus three field
    // check digits. The shorter limit for a bar code is checked in CodBarrasBoletoExit, because
    // one field serves both layouts.
    codigo->setMaxLength(47);
    auto* limpa = new ui::SpeedButton(QStringLiteral("X"), painel);
    limpa->setObjectName(QString::fromLatin1(p.limpa));
    limpa->setToolTip(QStringLiteral("Limpar"));
    auto* linha2 = new QHBoxLayout;
    linha2->addWidget(grupo);
    linha2->addWidget(rotulo(p.legenda, QStringLiteral("Código de Barra")));
    linha2->addWidget(codigo, 1);
    linha2->addWidget(limpa);
    linha2->addWidget(rotulo(p.lampada, QStringLiteral("Leitor CodBar desativado")));
    v->addLayout(linha2, 1, 0, 1, 2);
    auto* grade = new ui::DBGrid(painel);
    grade->setObjectName(QStringLiteral("grd") + QString::fromLatin1(p.campoGrade));
    grade->setDataSource(DS_Grid);
    // The grid only shows the fields. A value is changed in the edit beside it, which is bound to
    // the current grid row and hands its change over on leaving.
    grade->setReadOnly(true);
    ui::DatasetModel::Column descricao, valor;
    descricao.fieldName = QStringLiteral("DESCRICAO_CAMPO");
    descricao.title = QStringLiteral("Campo");
    descricao.width = 220;
    valor.fieldName = QStringLiteral("VALOR_CAMPO");
    valor.title = QStringLiteral("Valor");
    valor.width = 220;
    grade->setColumns({descricao, valor});
    grade->setFixedHeight(62);
    auto* valorCampo = new ui::DBEdit(painel);
    valorCampo->setObjectName(QString::fromLatin1(p.campoGrade));
    valorCampo->setDataSource(DS_Grid);
    valorCampo->setDataField(QStringLiteral("VALOR_CAMPO"));
    valorCampo->onExit = [this](QObject*) { SetaValorCampoBoleto(false); };
    v->addWidget(grade, 2, 0);
    v->addWidget(valorCampo, 2, 1, Qt::AlignTop);
    g->addWidget(painel, 10, 0, 1, 3);

    banco->onExit = [this, &p](QObject*) { BancoFornecedorBoletoExit(p); };
    tipo->onExit = [this, &p](QObject*) { TipoCodBarExit(p); };
    // The search writes the bank into the record by code, so the leaving rules are run by hand
    // afterwards. A cancelled search aborts inside PesquisaBanco and never gets to them.
    ui::on(psqBanco, &QAbstractButton::clicked, this, [this, &p, banco] {
        PesquisaBanco(banco, QStringLiteral("CODIGO_BANCO_FORNECEDOR"), false);
        BancoFornecedorBoletoExit(p);
    });
    // No leaving handler is called here, because PesquisaTipoCodBar ends in TipoCodBarExit itself.
    ui::on(psqTipo, &QAbstractButton::clicked, this, [this, &p] { PesquisaTipoCodBar(p); });
    codigo->onExit = [this, &p](QObject*) { CodBarrasBoletoExit(p); };
    // The chosen item is the TIPO of the layout rows, so a change needs the field grid built
    // again. The path through the supplier bank also ends in MostraCamposBoleto; it is taken only
    // with a bank filled in, as TipoCodBarExit would otherwise warn and abort on a mere change of
    // layout.
    grupo->onClick = [this, &p, grupo](QObject*) {
        ui::guard([&] {
            if (auto* l = findChild<QLabel*>(QString::fromLatin1(p.legenda)))
                l->setText(grupo->items().value(grupo->itemIndex()));
            // The older Bradesco page rebuilds through its supplier bank.
            if (p.banco == 237 && p.leiaute == 0 && !m_linha->fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).isNull())
                BancoFornecedorBoletoExit(p);
            else
                MostraCamposBoleto();
        });
    };
    // This empties only the typed text. The field is not bound to the record, so the values
    // already split from an earlier code stay there.
    ui::on(limpa, &QAbstractButton::clicked, this, [this, codigo] {
        codigo->clear();
        ui::setActiveControl(this, codigo);
    });
    // The lamp is found from the form, so the page must already be in the form's widget tree when
    // this runs. The two handlers below use the pointer without a test.
    QLabel* lampada = findChild<QLabel*>(QString::fromLatin1(p.lampada));
    ui::on(ComPortLeitor, &PortaSerial::abriu, this, [lampada] { lampada->setText(QStringLiteral("Leitor CodBar ativado")); });
    ui::on(ComPortLeitor, &PortaSerial::fechou, this, [lampada] { lampada->setText(QStringLiteral("Leitor CodBar desativado")); });
}

// Builds the bills panel. Unlike the boleto page, the code and the four blocks are bound straight
// to the record, so the leaving handlers read the record and not the widgets. The handlers keep p
// by reference here too.
void TF_Titulo_Pagar_Detalhe_Modalidade::montaPaginaConta(const modalidade::PaginaConta& p, QWidget* pagina, ui::DataSource* ds)
{
    auto* g = static_cast<QGridLayout*>(pagina->layout());
    auto* painel = new QWidget(pagina);
    painel->setObjectName(QStringLiteral("pnlConta") + QString::fromLatin1(p.subAba));
    auto* v = new QGridLayout(painel);
    v->setContentsMargins(0, 0, 0, 0);
    const auto campo = [&](const char* nome, const char* coluna, int tamanho) {
        auto* e = new ui::DBEdit(painel);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDataSource(ds);
        e->setDataField(QString::fromLatin1(coluna));
        e->setMaxLength(tamanho);
        return e;
    };
    auto* grupo = new ui::RadioGroup(QStringLiteral(" Tipo Lay-Out "), painel);
    grupo->setObjectName(QString::fromLatin1(p.grupo));
    grupo->setItems({QStringLiteral("Código de Barra"), QStringLiteral("Linha Digitável")});
    grupo->setColumns(2);
    grupo->setItemIndex(0);
    v->addWidget(grupo, 0, 0, 1, 6);
    ui::DBEdit* codigo = campo(p.codBarras, "CODIGO_BARRA_BOLETO", 44);
    auto* limpaCodigo = new ui::SpeedButton(QStringLiteral("X"), painel);
    limpaCodigo->setObjectName(QString::fromLatin1(p.limpaCodigo));
    v->addWidget(new QLabel(QStringLiteral("Código de Barra"), painel), 1, 0);
    v->addWidget(codigo, 1, 1, 1, 4);
    v->addWidget(limpaCodigo, 1, 5);
    v->addWidget(new QLabel(QStringLiteral("Linha Digitável"), painel), 2, 0);
    std::vector<ui::DBEdit*> blocos;
    // Block i goes to column LINHA_DIGITAVEL_BLOCO(i+1) and to grid column i+1. Each holds 12
    // digits, 11 of the code and one check digit: 4 x 12 = 48 typed digits, which give the 4 x 11
    // = 44 of the bar code field above.
    for (int i = 0; i < 4; ++i) {
        ui::DBEdit* b = campo(p.blocos[i], i == 0   ? "LINHA_DIGITAVEL_BLOCO1"
                                           : i == 1 ? "LINHA_DIGITAVEL_BLOCO2"
                                           : i == 2 ? "LINHA_DIGITAVEL_BLOCO3"
                                                    : "LINHA_DIGITAVEL_BLOCO4",
                              12);
        blocos.push_back(b);
        v->addWidget(b, 2, 1 + i);
        // The index is captured by value, because the loop variable is gone when the handler runs.
        b->onExit = [this, &p, i](QObject*) { BlocoContaExit(p, i); };
    }
    auto* limpaLinha = new ui::SpeedButton(QStringLiteral("X"), painel);
    limpaLinha->setObjectName(QString::fromLatin1(p.limpaLinha));
    v->addWidget(limpaLinha, 2, 5);
    v->addWidget(new QLabel(QStringLiteral("Vencimento"), painel), 3, 0);
    v->addWidget(campo(p.vencimento, "DATA_VENCIMENTO_BOLETO", 10), 3, 1);
    v->addWidget(new QLabel(QStringLiteral("Pagamento"), painel), 3, 2);
    v->addWidget(campo("", "DATA_PAGAMENTO_BOLETO", 10), 3, 3);
    // The document value is shown only for bank 33 and cannot be typed: CodBarraContaExit fills it
    // from the decoded code.
    if (p.banco == 33) {
        v->addWidget(new QLabel(QStringLiteral("Valor Documento"), painel), 3, 4);
        auto* documento = campo("edtValorDocumentoSantanderCtaTriComCodigoBarra", "VALOR_DOCUMENTO", 20);
        documento->setReadOnly(true);
        v->addWidget(documento, 3, 5);
    }
    g->addWidget(painel, 10, 0, 1, 3);
    codigo->onExit = [this, &p](QObject*) { CodBarraContaExit(p); };
    grupo->onClick = [this, grupo](QObject*) {
        // Item 0 opens the bar code for typing and item 1 the four blocks. SetaLayoutContaTributo
        // knows the two layouts by the letters "B" and "L".
        ui::guard([&] { SetaLayoutContaTributo(grupo->itemIndex() == 0 ? QStringLiteral("B") : QStringLiteral("L")); });
    };
    ui::on(limpaCodigo, &QAbstractButton::clicked, this, [this, codigo] {
        codigo->clear();
        ui::setActiveControl(this, codigo);
        // The column is cleared only while the row is being edited, so the button does not put a
        // row that is merely shown into edit.
        if (DetailSave::editing(m_linha))
            m_linha->fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).clear();
    });
    // The list of block edits is captured by value, since the local vector ends with this method.
    ui::on(limpaLinha, &QAbstractButton::clicked, this, [this, blocos] {
        for (ui::DBEdit* b : blocos)
            b->clear();
        // The joined line LINHA_DIGITAVEL_BOLETO is cleared with its four blocks, or it would go
        // on holding digits that the blocks no longer have. The bar code column is left as it is.
        if (DetailSave::editing(m_linha)) {
            for (const char* c : {"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                                  "LINHA_DIGITAVEL_BLOCO4", "LINHA_DIGITAVEL_BOLETO"})
                m_linha->fieldByName(QString::fromLatin1(c)).clear();
        }
    });
}

// Enter in the page's bar-code field splits what it holds, then moves on as Enter does.
void TF_Titulo_Pagar_Detalhe_Modalidade::FormKeyPress(QObject* Sender, QChar& Key)
{
    // CodBarrasBoletoExit splits only a typed line and merely checks a bar code, so for a bar code
    // this Enter is what fills the record. Empty text and "!" are skipped, as SetarCodBarraBoleto
    // does.
    if (Key == QChar(13))
        if (const modalidade::PaginaBoleto* p = paginaBoleto())
            if (auto* e = qobject_cast<QLineEdit*>(focusWidget());
                e && e->objectName() == QLatin1String(p->codBarras) && !e->text().isEmpty() && e->text() != QLatin1String("!"))
                ui::guard([this] { SetarCodBarraBoleto(); });
    TF_DetailGrid2::FormKeyPress(Sender, Key);
}

// Chooses the page by the row's paying bank and the PAGFOR layout, not by the supplier's bank. The
// result is null when the row's query is closed or no page fits, so callers must test it.
const modalidade::PaginaBoleto* TF_Titulo_Pagar_Detalhe_Modalidade::paginaBoleto() const
{
    if (!m_linha->active())
        return nullptr;
    return modalidade::PaginaBoletoDe(int(m_linha->fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).asFloat()),
                                      leiaute_pagfor);
}

// Turns the layout rows of the bar-code type into one SELECT per field, joined by UNION ALL, and
// opens the result as Q_Grid. The values come from the record, so whoever changes the record must
// call this again to see them.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraCamposBoleto()
{
    const modalidade::PaginaBoleto* p = paginaBoleto();
    if (!p)
        return;
    db::Query& q = *m_linha;
    const db::Field& tipo = q.fieldByName(QStringLiteral("ID_TIPO_CODBAR"));
    // Without a type there is no layout to look up. The return comes before Q_Grid is closed, so
    // the grid is not touched.
    if (tipo.isNull())
        return;
    auto* grupo = findChild<ui::RadioGroup*>(QString::fromLatin1(p->grupo));
    db::Query c;
    // A field may be put together from several pieces of the code, each with its own layout row.
    // The grouping shows it once, at the place of its first piece: pieces with ORDEM 2 and 5 give
    // one grid row, sorted as 2.
    c.setSql(QStringLiteral("SELECT /*PRG #6018 */ DESCRICAO, NOME_CAMPO FROM KORVA_FIN.V_CONFIG_BOLETO"
                            " WHERE NVL(ID_TIPO_CODBAR, 0) = :ID_TIPO_CODBAR AND TIPO = :TIPO"
                            " GROUP BY DESCRICAO, NOME_CAMPO ORDER BY MIN(ORDEM), MIN(SEQUENCIAL_CONFIG_BOLETO)"));
    c.paramByName(QStringLiteral("ID_TIPO_CODBAR")).setAsFloat(tipo.asFloat());
    c.paramByName(QStringLiteral("TIPO")).setAsFloat(grupo ? grupo->itemIndex() : 0);
    c.open();
    // The grid is closed before the test for rows, so a type with no layout leaves an empty grid
    // and not the fields of the type shown before.
    Q_Grid->close();
    if (c.isEmpty())
        return;
    QStringList linhas;
    std::vector<std::array<QString, 3>> valores;
    for (c.first(); !c.eof(); c.next()) {
        const QString nome = c.fieldByName(QStringLiteral("NOME_CAMPO")).asString();
        const db::Field* f = q.findField(nome);
        // A layout naming a column the record lacks stops everything here. Q_Grid is already
        // closed and stays so.
        if (!f) {
            ui::Dialogs::instance().error(QStringLiteral("O campo \"") + nome +
                                          QStringLiteral("\" do tipo de código de barras não existe na modalidade!"));
            ui::Abort();
        }
        // Numbers are shown with at most two decimals and no trailing zeros: 150 appears as 150,
        // without a decimal part. A null number takes the plain text path, so it does not appear
        // as 0.
        QString valor = f->dataType() == db::DataType::Float && !f->isNull() ? db::formatFloat(QStringLiteral("0.##"), f->asFloat())
                                                                             : f->asString();
        // Oracle treats an empty string as NULL, so an empty value is sent as one space.
        if (valor.isEmpty())
            valor = QStringLiteral(" ");
        // The number is taken before the push_back, so it equals the index this field will have in
        // valores: the first field gets :D0, :V0 and :N0. The loop that fills the parameters
        // counts the same way.
        const QString i = QString::number(valores.size());
        // replace() changes the string it is called on, so it works on a copy and the template in
        // SQL_Boleto keeps its placeholders. Only parameter names enter the SQL; a quote in a
        // description or value cannot break it.
        linhas << QString(SQL_Boleto)
                      .replace(QStringLiteral("/*DESCRICAO_CAMPO*/"), QStringLiteral(":D") + i)
                      .replace(QStringLiteral("/*VALOR_CAMPO*/"), QStringLiteral(":V") + i)
                      .replace(QStringLiteral("/*NOME_CAMPO*/"), QStringLiteral(":N") + i);
        valores.push_back({c.fieldByName(QStringLiteral("DESCRICAO")).asString(), valor, nome});
    }
    Q_Grid->setSql(linhas.join(QStringLiteral(" UNION ALL ")));
    // The parameters are filled only after setSql, since their names come from the text just
    // joined.
    for (int i = 0; i < int(valores.size()); ++i) {
        const QString n = QString::number(i);
        Q_Grid->paramByName(QStringLiteral("D") + n).setAsString(valores[i][0]);
        Q_Grid->paramByName(QStringLiteral("V") + n).setAsString(valores[i][1]);
        Q_Grid->paramByName(QStringLiteral("N") + n).setAsString(valores[i][2]);
    }
    Q_Grid->open();
}

// Cuts the typed text into record columns by the layout rows of the type and the chosen TIPO. All
// pieces are worked out in registro first, and the record is written only when none was refused.
void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto()
{
    const modalidade::PaginaBoleto* p = paginaBoleto();
    if (!p)
        return;
    auto* edit = findChild<QLineEdit*>(QString::fromLatin1(p->codBarras));
    const QString texto = edit ? edit->text() : QString();
    if (texto.isEmpty() || texto == QLatin1String("!"))
        return;
    db::Query& q = *m_linha;
    auto* grupo = findChild<ui::RadioGroup*>(QString::fromLatin1(p->grupo));
    db::Query c;
    c.setSql(QStringLiteral("SELECT /*PRG #6018 */ POSICAO, TAMANHO, NOME_CAMPO, ORDEM FROM KORVA_FIN.V_CONFIG_BOLETO"
                            " WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR AND TIPO = :TIPO ORDER BY ORDEM, SEQUENCIAL_CONFIG_BOLETO"));
    c.paramByName(QStringLiteral("ID_TIPO_CODBAR")).setAsFloat(q.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).asFloat());
    c.paramByName(QStringLiteral("TIPO")).setAsFloat(grupo ? grupo->itemIndex() : 0);
    c.open();
    std::vector<CampoCodBarra> campos;
    QSet<QString> numericas;
    QVariantMap registro;
    for (c.first(); !c.eof(); c.next()) {
        // The name is put in upper case once, so that the list of fields and the set of numeric
        // ones spell it alike.
        const QString nome = c.fieldByName(QStringLiteral("NOME_CAMPO")).asString().toUpper();
        const db::Field* f = q.findField(nome);
        if (!f) {
            // MostraCamposBoleto goes through the same layout and is the one that names the
            // unknown column to the user. Nothing has been split or written at this point.
            MostraCamposBoleto();
            return;
        }
        if (f->dataType() == db::DataType::Float || f->dataType() == db::DataType::Integer)
            numericas.insert(nome);
        campos.push_back({int(c.fieldByName(QStringLiteral("POSICAO")).asFloat()), int(c.fieldByName(QStringLiteral("TAMANHO")).asFloat()),
                          nome, int(c.fieldByName(QStringLiteral("ORDEM")).asFloat())});
    }
    // The korva:: prefix is needed: inside the class the plain name means this method, which takes
    // no arguments. A non-empty result is the message of a refusal.
    const QString recusa = korva::SetarCodBarraBoleto(texto, campos, numericas, registro);
    // On a refusal the grid is renewed before the message appears, and it shows the record as it
    // was, because registro has not been copied into it.
    if (!recusa.isEmpty()) {
        MostraCamposBoleto();
        ui::Dialogs::instance().error(recusa);
        ui::Abort();
    }
    // The row goes into edit only when there is something to write. A row already being inserted
    // or edited keeps its state.
    if (!registro.isEmpty() && q.state() == db::DatasetState::Browse)
        q.edit();
    for (auto it = registro.constBegin(); it != registro.constEnd(); ++it)
        q.fieldByName(it.key()).setValue(it.value());
    MostraCamposBoleto();
}

// The order matters: the supplier's bank is asked for first, then the digits are checked, and only
// then is the record touched. Each refusal aborts, so a refused text never gets to the split at
// the end. Empty text passes without a check.
void TF_Titulo_Pagar_Detalhe_Modalidade::CodBarrasBoletoExit(const modalidade::PaginaBoleto& p)
{
    db::Query& q = *m_linha;
    auto* edit = findChild<ui::Edit*>(QString::fromLatin1(p.codBarras));
    const QString texto = edit->text();
    if (p.exigeBanco && q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).asString().trimmed().isEmpty() &&
        !texto.trimmed().isEmpty()) {
        ui::Dialogs::instance().warning(kInformeBanco, kAdvertencia);
        ui::setActiveControl(this, findChild<QWidget*>(QString::fromLatin1(p.bancoForn)));
        ui::Abort();
    }
    auto* grupo = findChild<ui::RadioGroup*>(QString::fromLatin1(p.grupo));
    const bool linha = grupo->itemIndex() == 1;
    // The digits are checked only when the row's payment code is one of this page's.
    if (codigoDaPagina(p, q.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString()) && !texto.isEmpty()) {
        const auto recusa = [&](const QString& mensagem) {
            ui::Dialogs::instance().error(mensagem);
            ui::Abort();
        };
        if (linha) {
            if (texto.size() >= 48)
                recusa(QStringLiteral("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!"));
            // The field check digits are tested before the line is converted, so a mistyped field
            // gets its own message and not the one about the general digit.
            if (!ValidaLinhaDigitavel(texto))
                recusa(QStringLiteral("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!"));
            // The field digits leave the value and due date unchecked: the bar code's own digit covers them.
            if (!ValidaCodigoBarras(LinhaDigitavelParaCodBarras(texto)))
                recusa(QStringLiteral("Atenção! Linha Digitável Incorreta!\rO dígito verificador geral da linha %1 não confere!")
                           .arg(texto));
        } else {
            // Only a code that is too long is refused by its size. A shorter one goes on to
            // ValidaCodigoBarras.
            if (texto.size() > 44)
                recusa(QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!"));
            if (!ValidaCodigoBarras(texto))
                recusa(QStringLiteral("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!"));
        }
        // For bank 33 the record keeps the code itself besides the split fields, and in bar code
        // form even when the line was typed: 47 digits of line are stored as 44 of code.
        if (p.banco == 33) {
            if (q.state() == db::DatasetState::Browse)
                q.edit();
            q.fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).setAsString(linha ? LinhaDigitavelParaCodBarras(texto) : texto);
        }
    }
    if (linha)
        SetarCodBarraBoleto();
}

// The bank's default bar-code type; 0 when it has none.
double TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarPadrao(double CodigoBanco)
{
    db::Query q;
    // Only the first row is read, so the order makes the lowest ID_TIPO_CODBAR win when a bank has
    // more than one type marked as default.
    q.setSql(QStringLiteral("SELECT /*PRG #6018 */ ID_TIPO_CODBAR FROM KORVA_FIN.TIPO_CODBAR"
                            " WHERE CODIGO_BANCO = :CODIGO_BANCO AND CODIGO_BARRA_PADRAO = 1 ORDER BY ID_TIPO_CODBAR"));
    q.paramByName(QStringLiteral("CODIGO_BANCO")).setAsFloat(CodigoBanco);
    q.open();
    return q.isEmpty() ? 0 : q.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).asFloat();
}

// Runs from the bank down to the grid: it shows the bank's name, proposes the default type when
// the bank is new, and leaves the type's description and the field grid to TipoCodBarExit.
void TF_Titulo_Pagar_Detalhe_Modalidade::BancoFornecedorBoletoExit(const modalidade::PaginaBoleto& p)
{
    db::Query& q = *m_linha;
    const db::Field& banco = q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    const QString nome = banco.isNull() ? QString()
                                        : BuscaValor(QStringLiteral("KORVA_FIN.BANCO"), QStringLiteral("NOME"),
                                                     QStringLiteral("CODIGO_BANCO"), QString(), banco.asFloat())
                                              .toString();
    if (auto* l = findChild<QLabel*>(QString::fromLatin1(p.lblBanco)))
        l->setText(nome);
    // Only the Bradesco page with layout 1 reports a bank that is not registered. On the other
    // pages the name label just stays empty.
    if (p.banco == 237 && p.leiaute == 1 && nome.isEmpty() && !banco.isNull()) {
        ui::Dialogs::instance().error(QStringLiteral("Banco não encontrado. Verifique!"));
        ui::setActiveControl(this, findChild<QWidget*>(QString::fromLatin1(p.bancoForn)));
    }
    db::Field& tipo = q.fieldByName(QStringLiteral("ID_TIPO_CODBAR"));
    // A default type is proposed once per bank; a type chosen in between stays.
    if (banco.asString().trimmed().isEmpty() || banco.asFloat() == NovoCodBanco) {
        // With the same bank as before this only renews the description and the grid. With a type
        // but an empty bank, TipoCodBarExit asks for the bank and aborts.
        if (!tipo.isNull())
            TipoCodBarExit(p);
        return;
    }
    const double padrao = TipoCodBarPadrao(banco.asFloat());
    // The bank is remembered even when it has no default type. Say bank 341 proposes type 12 and
    // the user picks 15: leaving the field again finds 341 here and keeps 15. Only the last bank
    // is kept, so going to another bank and back proposes 12 again.
    NovoCodBanco = banco.asFloat();
    // A result of 0 means no default, and the type in the record is left alone.
    if (padrao > 0) {
        if (q.state() == db::DatasetState::Browse)
            q.edit();
        tipo.setAsFloat(padrao);
    }
    TipoCodBarExit(p);
}

// Shows the type's description and rebuilds the grid. The supplier's bank must be filled in,
// because a type is looked up together with its bank.
void TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarExit(const modalidade::PaginaBoleto& p)
{
    db::Query& q = *m_linha;
    const db::Field& banco = q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    if (banco.asString().isEmpty()) {
        ui::Dialogs::instance().warning(kInformeBanco, kAdvertencia);
        ui::setActiveControl(this, findChild<QWidget*>(QString::fromLatin1(p.bancoForn)));
        ui::Abort();
    }
    QString descricao;
    const db::Field& tipo = q.fieldByName(QStringLiteral("ID_TIPO_CODBAR"));
    if (!tipo.isNull()) {
        db::Query t;
        // Both keys must match, so a type registered for a different bank finds no row.
        t.setSql(QStringLiteral("SELECT /*PRG #6018 */ DESCRICAO FROM KORVA_FIN.TIPO_CODBAR"
                                " WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR AND CODIGO_BANCO = :CODIGO_BANCO"));
        t.paramByName(QStringLiteral("ID_TIPO_CODBAR")).setAsFloat(tipo.asFloat());
        t.paramByName(QStringLiteral("CODIGO_BANCO")).setAsFloat(banco.asFloat());
        t.open();
        descricao = t.fieldByName(QStringLiteral("DESCRICAO")).asString();
    }
    if (auto* l = findChild<QLabel*>(QString::fromLatin1(p.lblTipo)))
        l->setText(descricao);
    MostraCamposBoleto();
}

// A search over the banks (Remessa: only those sending electronic payments) into Campo.
bool TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaBanco(QWidget* Edit, const QString& Campo, bool Remessa)
{
    ui::setActiveControl(this, Edit);
    // The search form is shared and created on first use. It keeps the settings of whoever used it
    // last, so the SQL, ResultField and WordSearch must all be set before each Open.
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query->close();
    p.Query->setSql(QStringLiteral("SELECT /*PRG #6018 */ NOME \"Nome\", CODIGO_BANCO \"Código\" FROM KORVA_FIN.BANCO"
                                   " WHERE NOME LIKE :WordSearch") +
                    (Remessa ? QStringLiteral(" AND REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL") : QString()) +
                    QStringLiteral(" ORDER BY NOME"));
    // The result is taken from the second column, the bank's code; the name is there to be
    // searched and read.
    p.ResultField = 2;
    p.WordSearch = true;
    const QVariant escolhido = p.Open();
    // A cancelled search aborts instead of returning false, so whatever the caller has after this
    // call runs only with a bank chosen.
    if (escolhido.isNull())
        ui::Abort();
    db::Query& q = *m_linha;
    if (q.state() == db::DatasetState::Browse)
        q.edit();
    q.fieldByName(Campo).setAsFloat(escolhido.toDouble());
    return true;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaTipoCodBar(const modalidade::PaginaBoleto& p)
{
    db::Query& q = *m_linha;
    QWidget* tipo = findChild<QWidget*>(QString::fromLatin1(p.tipo));
    // Banco do Brasil asks the supplier's bank before its types.
    if (p.banco == 1 && q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).asString().isEmpty()) {
        ui::setActiveControl(this, findChild<QWidget*>(QString::fromLatin1(p.bancoForn)));
        ui::Abort();
    }
    ui::setActiveControl(this, tipo);
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    TF_PesquisaGlobal& s = *F_PesquisaGlobal;
    s.Query->close();
    s.Query->setSql(QStringLiteral("SELECT /*PRG #6018 */ DESCRICAO \"Descrição\", ID_TIPO_CODBAR \"Código\""
                                   " FROM KORVA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = :CODIGO_BANCO"
                                   " AND DESCRICAO LIKE :WordSearch ORDER BY DESCRICAO"));
    // Only the types of the supplier's bank are offered, in line with the lookup in
    // TipoCodBarExit.
    s.Query->paramByName(QStringLiteral("CODIGO_BANCO"))
        .setAsFloat(q.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).asFloat());
    s.ResultField = 2;
    s.WordSearch = true;
    const QVariant escolhido = s.Open();
    // Cancelling simply returns here, leaving the type and the grid as they were.
    if (escolhido.isNull())
        return;
    if (q.state() == db::DatasetState::Browse)
        q.edit();
    q.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).setAsFloat(escolhido.toDouble());
    // The type was set by code and not by leaving its field, so its leaving rules are called
    // directly.
    TipoCodBarExit(p);
}

// Opens one way of typing and locks the other: "B" frees the bar code and locks the four blocks,
// and any other value does the reverse. It changes only the widgets, not the record.
void TF_Titulo_Pagar_Detalhe_Modalidade::SetaLayoutContaTributo(const QString& Layout)
{
    const modalidade::PaginaConta* p = modalidade::PaginaContaDe(
        int(m_linha->fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).asFloat()), leiaute_pagfor);
    if (!p)
        return;
    const bool codigo = Layout == QLatin1String("B");
    const auto trava = [this](const char* nome, bool leitura) {
        if (auto* e = findChild<ui::DBEdit*>(QString::fromLatin1(nome))) {
            e->setReadOnly(leitura);
            e->setStyleSheet(leitura ? QStringLiteral("background-color: palette(button);") : QString());
        }
    };
    trava(p->codBarras, !codigo);
    for (const char* b : p->blocos)
        trava(b, codigo);
    // The due date is locked in either layout when the code in the record carries one, so that a
    // typed date cannot contradict it. CodBarraContaExit applies the same rule after it decodes a
    // new code.
    trava(p->vencimento, VencimentoNoCodBarras(m_linha->fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).asString(),
                                               m_lista->Q_TituloPagar->fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime()));
}

// Decodes the record's bar code and derives the due date, the four blocks, the joined line and the
// value from it. BlocoContaExit ends here as well, so both ways of typing leave the record filled
// alike.
void TF_Titulo_Pagar_Detalhe_Modalidade::CodBarraContaExit(const modalidade::PaginaConta& p)
{
    db::Query& q = *m_linha;
    const QString codigo = q.fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).asString();
    if (codigo.isEmpty())
        return;
    TCodBarFEBRABAN d;
    const QString recusa =
        DecompoeCodBarFEBRABAN(codigo, d, m_lista->Q_TituloPagar->fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime());
    // The refusal comes before the first write, so a wrong code changes none of the derived
    // columns.
    if (!recusa.isEmpty()) {
        ui::Dialogs::instance().error(recusa);
        ui::Abort();
    }
    if (q.state() == db::DatasetState::Browse)
        q.edit();
    // A code without a due date leaves a date already typed in place.
    if (!d.DataVencimento.isNull())
        q.fieldByName(QStringLiteral("DATA_VENCIMENTO_BOLETO")).setAsDateTime(d.DataVencimento);
    const QString blocos[] = {d.linhaDigitavelBloco1, d.linhaDigitavelBloco2, d.linhaDigitavelBloco3, d.linhaDigitavelBloco4};
    for (int i = 0; i < 4; ++i)
        q.fieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO") + QString::number(i + 1)).setAsString(blocos[i]);
    q.fieldByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO")).setAsString(blocos[0] + blocos[1] + blocos[2] + blocos[3]);
    q.fieldByName(QStringLiteral("VALOR")).setAsFloat(d.Valor);
    if (p.banco == 33)
        q.fieldByName(QStringLiteral("VALOR_DOCUMENTO")).setAsFloat(d.Valor);
    // The lock is set both ways: a code without a date also frees a field that an earlier code had
    // locked.
    if (auto* e = findChild<ui::DBEdit*>(QString::fromLatin1(p.vencimento))) {
        e->setReadOnly(!d.DataVencimento.isNull());
        e->setStyleSheet(d.DataVencimento.isNull() ? QString() : QStringLiteral("background-color: palette(button);"));
    }
}

// Checks one block on leaving it and, once the blocks make a complete code, fills the bar code and
// everything derived from it.
void TF_Titulo_Pagar_Detalhe_Modalidade::BlocoContaExit(const modalidade::PaginaConta& p, int Bloco)
{
    auto* grupo = findChild<ui::RadioGroup*>(QString::fromLatin1(p.grupo));
    // The flag is set only while the deferred step below moves the focus, which would otherwise
    // run this check again on the block just refused. In the bar code layout the blocks are
    // derived and locked, so there is nothing to check.
    if (m_blocoRecusado || !grupo || grupo->itemIndex() != 1)
        return;
    db::Query& q = *m_linha;
    const auto bloco = [&q](int i) {
        return q.fieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO") + QString::number(i + 1)).asString();
    };
    const QString este = bloco(Bloco);
    if (este.isEmpty())
        return;
    // Block 1 goes along with each block, because the check of any block also depends on it.
    const QString recusa = ConfereBlocoArrecadacao(este, bloco(0));
    if (!recusa.isEmpty()) {
        // Three refusals are told apart. A block of 11 digits has the wrong length; a block 2 of
        // 12 digits with block 1 empty lacks block 1; with both at 12 digits it is the check digit
        // that fails. The first two are warnings, the last an error.
        const bool tamanho = este.size() != 12;
        const bool semBloco1 = !tamanho && bloco(0).size() < 12;
        tamanho || semBloco1 ? ui::Dialogs::instance().warning(recusa) : ui::Dialogs::instance().error(recusa);
        QWidget* este = findChild<QWidget*>(QString::fromLatin1(p.blocos[Bloco]));
        ui::setActiveControl(this, este);
        if (!tamanho && !p.focoNoBloco) {
            // Banrisul and Sofisa send a missing block 1 to the code and a wrong digit to block 1: once the
            // refusal has put the focus back here, it goes on there without this block being checked again.
            QPointer<QWidget> de = este;
            QPointer<QWidget> para = findChild<QWidget*>(QString::fromLatin1(semBloco1 ? p.codBarras : p.blocos[0]));
            // The move waits until control is back in the event loop, after the Abort below has
            // ended the refusal. By then a widget may be gone or the user may have gone elsewhere,
            // hence the guarded pointers and the test that the focus is still on the refused
            // block.
            QTimer::singleShot(0, this, [this, de, para] {
                if (!de || !para || ui::activeControl(this) != de)
                    return;
                m_blocoRecusado = true;
                ui::setActiveControl(this, para);
                m_blocoRecusado = false;
            });
        }
        ui::Abort();
    }
    // An empty code means that the blocks do not yet make a whole one, so leaving an early block
    // ends here without a message.
    const QString codigo = CodBarrasDosBlocos(bloco(0), bloco(1), bloco(2), bloco(3));
    if (codigo.isEmpty())
        return;
    // The code must be in the record before the next call, because CodBarraContaExit takes it from
    // there. That call then writes the four blocks back from the decoded code.
    q.fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).setAsString(codigo);
    CodBarraContaExit(p);
}

// Sends a scanned code to the page in use: for a bill into the record, for a boleto into the
// page's text field. It does not check or split the text; the fields' own handlers do that.
void TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket(const QString& Pacote)
{
    const QString texto = Pacote.trimmed();
    if (!m_linha->active())
        return;
    const int banco = int(m_linha->fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).asFloat());
    const bool conta = m_linha->fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString() == QLatin1String("11");
    const modalidade::PaginaConta* pc = modalidade::PaginaContaDe(banco, leiaute_pagfor);
    const modalidade::PaginaBoleto* pb = modalidade::PaginaBoletoDe(banco, leiaute_pagfor);
    if (conta && pc) {
        // A bill's code is accepted only while the row is being edited. Otherwise the packet is
        // dropped without a message.
        if (DetailSave::editing(m_linha))
            m_linha->fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).setAsString(texto);
        return;
    }
    if (!pb) {
        ui::Dialogs::instance().error(QStringLiteral("Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!"));
        return;
    }
    // Only the text is placed here. It gets into the record later, through Enter or through
    // leaving the field.
    if (auto* e = findChild<ui::Edit*>(QString::fromLatin1(pb->codBarras)))
        e->setText(texto);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick()
{
    // As the reader's own dialog did: any failure is ignored.
    try {
        // The port is closed while its settings are being changed. Its signals switch the lamps on
        // the boleto pages, which show the reader as off until it opens again.
        if (ComPortLeitor->aberta())
            ComPortLeitor->fecha();
        TF_ConfiguraPorta d(ComPortLeitor->configuracao, this);
        if (ui::Dialogs::instance().showModal(&d) == QDialog::Accepted)
            ComPortLeitor->configuracao = d.configuracao();
        // The port is opened after a cancelled dialog too, then with the settings it had. The
        // button therefore also turns on a reader that was closed.
        if (!ComPortLeitor->aberta())
            ComPortLeitor->abre();
    } catch (...) {
    }
}

} // namespace korva
