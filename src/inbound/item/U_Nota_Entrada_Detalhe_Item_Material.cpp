// The item's material: its code typed, searched or found from the supplier's
// own code, and what the material brings into the item (description, units,
// classification, warehouse, discount, batches, direct application).
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal2.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/item/ItemEntradaMaterialSql.h"
#include "inbound/detail/boletins/U_Nota_Entrada_Boletins.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QBrush>
#include <QColor>
#include <QLineEdit>
#include <QTabWidget>

namespace korva {

namespace {

// Compared with paisEmpresa() in DBEdit1Exit; a match turns on the IVA defaults of the material.
constexpr int kPaisIva = 5860;

// Used on codes as well as amounts, so a null supplier code and a supplier code of 0 both mean
// that there is none.
double nulo0(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// Accepts a null widget, and skips one that is hidden or disabled.
void focaSe(QWidget* w)
{
    if (w && w->isEnabled() && w->isVisible())
        w->setFocus();
}

// The purchase unit of the order the invoice delivered, for an item without
// one; its failures leave the unit as it was, and an open transaction usable.
void unidadeCompra(db::Query& funcao, db::Query& item, int nota)
{
    db::Field& unidade = item.fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    try {
        // The query is closed before its parameters change, so a reopening never shows the unit of
        // the material looked up before.
        auto abre = [&] {
            funcao.close();
            funcao.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA_")).setAsInteger(nota);
            funcao.paramByName(QStringLiteral("CODIGO_MATERIAL_"))
                .setAsInteger(item.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asInteger());
            funcao.open();
        };
        // Inside a transaction the opening runs through savepointCall, because a failing statement
        // could otherwise spoil the work already done in it. Without a session or a transaction it
        // runs directly.
        if (item.session() && item.session()->inTransaction())
            item.session()->savepointCall(abre);
        else
            abre();
        // A unit already on the item wins over the one from the order; the query has run either
        // way.
        if (unidade.isNull())
            unidade.setValue(funcao.field(0).value());
    } catch (const std::exception&) {
    }
}

} // namespace

// Connects the edits and buttons of the material to their methods. The value panel must have set
// its own enter handlers before this runs, since three of them are wrapped here and a later
// assignment would drop the wrapper.
void TF_Nota_Entrada_Detalhe_Item_Novo::ligaMaterial()
{
    DBEdit1->onExit = [this](QObject* s) { DBEdit1Exit(s); };
    ui::ligaTeclaBusca(DBEdit1, b_fornecedor);
    ui::on(b_fornecedor, &QAbstractButton::clicked, this, [this] { b_fornecedorClick(b_fornecedor); });
    Edit1->setReadOnly(false);
    // Qt sends editingFinished on Enter as well as on losing the focus, so the lookup can run
    // while the cursor is still in the edit. Edit1Exit may end in ui::Abort, hence the ui::guard
    // around it.
    ui::on(Edit1, &QLineEdit::editingFinished, this, [this] {
        if (isVisible())
            ui::guard([this] { Edit1Exit(Edit1); });
    });
    DBEdit11->onExit = [this](QObject* s) { DBEdit11Exit(s); };
    ui::ligaTeclaBusca(DBEdit11, b_almoxarifado);
    ui::on(b_almoxarifado, &QAbstractButton::clicked, this, [this] { b_almoxarifadoClick(b_almoxarifado); });
    ui::ligaTeclaBusca(edtNotaRemessa, btnNotaRemessa);
    ui::on(btnNotaRemessa, &QAbstractButton::clicked, this, [this] { btnNotaRemessaClick(btnNotaRemessa); });
    // The edits whose entering the occurrence-report lock watches, after the
    // value panel's own enter.
    for (ui::DBEdit* e : {DBEdit13, DBEdit3, DBEdit14}) {
        // The earlier handler is copied into the closure and called first. A second run of this
        // method would wrap the wrapper and check the occurrence report twice on each entry.
        auto antes = e->onEnter;
        e->onEnter = [this, antes](QObject* s) {
            if (antes)
                antes(s);
            verificaBoletimNotaEntrada();
        };
    }
    // The fields the rules set, through their own enter and exit.
    auto par = [this](ui::DBEdit* e, void (TF_Nota_Entrada_Detalhe_Item_Novo::*entra)(QObject*),
                      void (TF_Nota_Entrada_Detalhe_Item_Novo::*sai)(QObject*)) {
        // A null member pointer leaves the handler the edit already has, so a caller can set just
        // one side.
        if (entra)
            e->onEnter = [this, entra](QObject* s) { (this->*entra)(s); };
        if (sai)
            e->onExit = [this, sai](QObject* s) { (this->*sai)(s); };
    };
    using T = TF_Nota_Entrada_Detalhe_Item_Novo;
    // The CFOP, situation, reduction, deferral and credit fields are wired with their pages.
    par(DBEdit53, &T::DBEdit53Enter, &T::DBEdit53Exit);
    par(DBEdit54, &T::DBEdit54Enter, &T::DBEdit54Exit);
}

// Gives the one-letter situation of a material, or an empty string when the code is not a known
// one.
QString TF_Nota_Entrada_Detalhe_Item_Novo::BuscaSituacaoMaterial(const QString& CodigoMaterial)
{
    db::Query q(nullptr, Item().session());
    // The CASE lets only digits reach the cast. A typed 12A yields NULL, which equals no row, so
    // the answer is empty instead of a database error.
    q.setSql(QStringLiteral("SELECT /*PRG #1757*/ SITUACAO FROM KORVA_MAT.MATERIAL"
                            " WHERE CODIGO_MATERIAL = CASE WHEN :CODIGO_MATERIAL ~ '^[0-9]+$' THEN CAST(:CODIGO_MATERIAL AS numeric) END"));
    q.paramByName(QStringLiteral("CODIGO_MATERIAL")).setAsString(CodigoMaterial);
    q.open();
    return q.isEmpty() ? QString() : q.field(0).asString();
}

// Tells whether the invoice brought in an order item for this material. Only the presence of a row
// counts, not its contents.
bool TF_Nota_Entrada_Detalhe_Item_Novo::ExisteItemOrdemCompra(double CodigoMaterial, double SequencialNotaEntrada)
{
    db::Query q(nullptr, Item().session());
    q.setSql(material_item::SqlExisteItemOrdemCompra());
    q.paramByName(QStringLiteral("CODIGO_MATERIAL")).setAsFloat(CodigoMaterial);
    q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(SequencialNotaEntrada);
    q.open();
    return !q.isEmpty();
}

// Brings a material into the item. The lookups run only for a filled code on a changed record, the
// tax rules after them, and the refresh at the end on every exit that was not stopped. The
// supplier and search buttons reach the same steps by calling it directly, with themselves as the
// sender where they do.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit1Exit(QObject* Sender)
{
    db::Query& item = Item();
    db::Query& nota = Nota();
    auto f = [&item](const char* c) -> db::Field& { return item.fieldByName(QLatin1String(c)); };
    auto h = [&nota](const char* c) -> db::Field& { return nota.fieldByName(QLatin1String(c)); };
    const bool emEdicao = editando() || inserindo();
    // Stays 0 when the lookups are skipped or the invoice has no matching entity, and goes to the
    // tax rules as it is.
    double entidade = 0;

    if (!f("CODIGO_MATERIAL").asString().isEmpty() && RegistroAlterado(&item)) {
        // The code is kept in two forms: text for the digit test and the messages, and the field's
        // own value for the queries that compare numbers.
        const QString codigo = f("CODIGO_MATERIAL").asString();
        const QVariant material = f("CODIGO_MATERIAL").value();
        // A1: the material exists.
        {
            db::Query q(nullptr, item.session());
            q.setSql(QStringLiteral("SELECT /*PRG #1757*/ 1 FROM KORVA_MAT.MATERIAL"
                                    " WHERE CODIGO_MATERIAL = CASE WHEN :P_CODIGO_MATERIAL ~ '^[0-9]+$'"
                                    " THEN CAST(:P_CODIGO_MATERIAL AS numeric) END"));
            q.paramByName(QStringLiteral("P_CODIGO_MATERIAL")).setAsString(codigo);
            q.open();
            if (q.isEmpty()) {
                ui::Dialogs::instance().error(QStringLiteral("Código Informado não é um material cadastrado!"));
                // An unknown code puts the focus back and aborts before any field of the item has
                // been written.
                focaSe(DBEdit1);
                ui::Abort();
            }
        }
        // A2: a blocked one is only told.
        if (BuscaSituacaoMaterial(codigo) == QLatin1String("B"))
            ui::Dialogs::instance().information(
                QStringLiteral("Código informado pertence a um material Bloqueado, verifique!"));
        // A3: the invoice's entity, through its supplier or else its customer.
        {
            db::Query q(nullptr, item.session());
            // A supplier code that is null or 0 sends the search to the customer. With a null
            // supplier and customer 15, the filter becomes C.CODIGO_CLIENTE = 15 and only that
            // parameter exists to be set.
            const bool fornecedor = nulo0(h("CODIGO_FORNECEDOR").value()) != 0;
            q.setSql(QStringLiteral("SELECT /*PRG #1757*/ E.ID_ENTIDADE FROM KORVA_VEN.ENTIDADE E"
                                    " LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = E.ID_ENTIDADE"
                                    " LEFT JOIN KORVA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE"
                                    " WHERE 1 = 1 ")
                     + (fornecedor ? QStringLiteral("AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR")
                                   : QStringLiteral("AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE"))
                     + QStringLiteral(" LIMIT 1"));
            if (fornecedor)
                q.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(h("CODIGO_FORNECEDOR").value());
            else
                q.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(h("CODIGO_CLIENTE").value());
            q.open();
            // No entity found is not an error here; the tax rules then receive 0.
            entidade = q.isEmpty() ? 0 : nulo0(q.field(0).value());
        }
        // A4: the material's data; a description from the invoice's occurrence
        // reports when it has any.
        {
            db::Query q(nullptr, item.session());
            q.setSql(material_item::SqlDadosMaterial());
            q.paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(material);
            q.paramByName(QStringLiteral("V_SEQ_NOTA_ENTRADA")).setValue(h("SEQUENCIAL_NOTA_ENTRADA").value());
            q.open();
            auto c = [&q](const char* n) -> db::Field& { return q.fieldByName(QLatin1String(n)); };
            bool comBoletim = false;
            // The reports page may not exist, and its query may be closed; either leaves the plain
            // name in use. A report counts only with an id above zero.
            if (db::Query* bo = m_detalhe.Boletins ? m_detalhe.Boletins->Q_BO : nullptr; bo && bo->active())
                comBoletim = !bo->isEmpty() && nulo0(bo->fieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).value()) > 0;
            // With a report, the export description comes first and the billing description
            // second, each only if filled. If both are empty, or there is no report, the
            // material's name is used.
            if (comBoletim && !c("DESC_EXPORTACAO").asString().isEmpty())
                f("NOME_MATERIAL").setValue(c("DESC_EXPORTACAO").value());
            else if (comBoletim && !c("DESCRICAO_FATURAMENTO").asString().isEmpty())
                f("NOME_MATERIAL").setValue(c("DESCRICAO_FATURAMENTO").value());
            else
                f("NOME_MATERIAL").setValue(c("NOME").value());
            f("UNIDADE_ENTRADA").setValue(c("CODIGO_UNIDADE_MEDIDA").value());
            const QVariant descricao = BuscaValor(QStringLiteral("KORVA_MAT.UNIDADE_MEDIDA"), QStringLiteral("DESCRICAO"),
                                                  QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QString(),
                                                  c("CODIGO_UNIDADE_MEDIDA").value());
            // A unit without a description gives an empty text, so the field does not end up null.
            f("DESC_UNIDADE_ENTRADA").setValue(descricao.isNull() ? QVariant(QString()) : descricao);
            // These five columns have the same name in the query and in the item, which is what
            // lets one loop copy them.
            for (const char* n : {"DESTACA_IPI_BASE_CALCULO_ICMS", "CODIGO_NCM", "NCM", "POSSUI_COMPOSICAO",
                                  "ID_CLASSIFICACAO_FISCAL"})
                f(n).setValue(c(n).value());
            // Materials with a composition show the box quantity with two decimals, the others as
            // a whole number. Only the display changes: a stored 2.5 remains 2.5.
            f("QUANTIDADE_CAIXA")
                .setDisplayFormat(c("POSSUI_COMPOSICAO").asInteger() != 0 ? QStringLiteral(",0.00") : QStringLiteral(",0"));
            // Looked up with findField because the item query may come without this column.
            if (db::Field* estoque = item.findField(QStringLiteral("UNIDADE_ESTOQUE")))
                estoque->setValue(c("CODIGO_UNIDADE_MEDIDA").value());
            lblNomeMaterial->setText(f("NOME_MATERIAL").asString());
            DBTxtDescUnidadeEntrada->setText(c("CODIGO_UNIDADE_MEDIDA").asString());
        }
        // A5: an IVA company takes the material's five IVA defaults.
        if (paisEmpresa() == kPaisIva) {
            db::Query q(nullptr, item.session());
            // All five columns must be filled. A material with four of them returns no row and is
            // treated like one without any IVA parameters.
            q.setSql(QStringLiteral("SELECT /*PRG #1757*/ IVA_CODIGO_CFOP, IVA_RUBRO, IVA_INCISO, IVA_CAIXA, IVA_ALIQUOTA"
                                    " FROM KORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL"
                                    " AND IVA_CODIGO_CFOP IS NOT NULL AND IVA_RUBRO IS NOT NULL AND IVA_INCISO IS NOT NULL"
                                    " AND IVA_CAIXA IS NOT NULL AND IVA_ALIQUOTA IS NOT NULL"));
            q.paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(material);
            q.open();
            if (!q.isEmpty()) {
                f("CODIGO_NATUREZA_OPERACAO").setValue(q.field(0).value());
                f("CODIGO_SITUACAO_TRIBUTARIA").setValue(q.field(1).value());
                f("IVA_INCISO").setValue(q.field(2).value());
                f("IVA_CAIXA").setValue(q.field(3).value());
                f("ICMS").setValue(q.field(4).value());
                // The two exits are called by hand once the five fields are set, so the CFOP and
                // the rubro are processed as if the user had typed them.
                DBEdit18Exit(Sender);
                DBEditRubroExit(Sender);
                // Values that come from the material's register are locked against typing.
                for (QWidget* w : std::initializer_list<QWidget*>{DBEdit18, b_cfop, DBEditRubro, B_Rubro, DBEditAliquotaIVA})
                    w->setEnabled(false);
                // These edits are found by name at run time; one that this form does not have
                // gives null and is skipped.
                for (const char* nome : {"DBEditInciso", "DBEditCasilla", "DBEditBaseIVA", "DBEditImpostoIVA"})
                    if (auto* w = findChild<QWidget*>(QLatin1String(nome)))
                        w->setEnabled(false);
            } else if (inserindo() || f("CODIGO_MATERIAL").value() != f("CODIGO_MATERIAL").oldValue()) {
                // Only for a material just entered: the show's recalculation
                // marks every item changed, and the focus would never leave.
                ui::Dialogs::instance().error(QStringLiteral("ATENÇÃO! \nO Produto informado %1 - %2\n não possui Parametros "
                                                             "IVA cadastrado para o mesmo! Por favor, verifique!")
                                                  .arg(codigo, f("NOME_MATERIAL").asString()));
                // Only a warning with the focus moved back: there is no abort, so the steps below
                // still run for this material.
                focaSe(DBEdit1);
            }
        }
        // A6: the purchase unit of the order the invoice delivered; its
        // failures leave the unit as it was.
        unidadeCompra(*F_UNIDADE_COMPRA, item, h("SEQUENCIAL_NOTA_ENTRADA").asInteger());
        // A7.
        reabreItem(Q_Unidade, "material", f("CODIGO_MATERIAL").asInteger());
        // A8: the warehouse of a new item.
        if (inserindo() && nulo0(material) != 0) {
            // First choice is the warehouse in the material's own record, accepted only when
            // V_ALMOXARIFADO lists it for the invoice's company.
            db::Query q(nullptr, item.session());
            q.setSql(QStringLiteral("SELECT /*PRG #1757*/ NVL(M.CODIGO_ALMOXARIFADO, -1) FROM KORVA_MAT.MATERIAL M"
                                    " JOIN KORVA_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO"
                                    " WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
            q.paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(material);
            q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(h("CODIGO_EMPRESA").value());
            q.open();
            if (!q.isEmpty()) {
                if (nulo0(q.field(0).value()) != -1) {
                    f("CODIGO_ALMOXARIFADO").setValue(q.field(0).value());
                    // Run after the field is set, so the exit works on the new warehouse.
                    DBEdit11Exit(Sender);
                }
            } else {
                // Second choice is the lowest warehouse code with active stock, belonging to this
                // company or to none. With stock in 7 and 4 the result is 4; with no such stock it
                // falls back to the material's own warehouse, whatever its company.
                db::Query e(nullptr, item.session());
                e.setSql(QStringLiteral(
                    "SELECT /*PRG #1757*/ COALESCE((SELECT MIN(E.CODIGO_ALMOXARIFADO) FROM KORVA_MAT.ESTOQUE E"
                    "   JOIN KORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO"
                    "   WHERE E.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND E.ATIVO = '1'"
                    "   AND (A.CODIGO_EMPRESA = :CODIGO_EMPRESA OR A.CODIGO_EMPRESA IS NULL)), M.CODIGO_ALMOXARIFADO)"
                    " FROM KORVA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL"));
                e.paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(material);
                e.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(h("CODIGO_EMPRESA").value());
                e.open();
                // Neither choice gave a warehouse, so a new item cannot go on: the focus returns
                // to the code and the rest of the exit is abandoned, tax rules included.
                if (e.isEmpty() || e.field(0).isNull()) {
                    ui::Dialogs::instance().error(QStringLiteral("Este material não possui almoxarifado !"));
                    focaSe(DBEdit1);
                    ui::Abort();
                }
                f("CODIGO_ALMOXARIFADO").setValue(e.field(0).value());
                DBEdit11Exit(Sender);
            }
        }
        // A9: the company's automatic cost discount.
        if (inserindo()) {
            db::Query q(nullptr, item.session());
            // The product must share the material's unit of measure; where several do, the one
            // with the lowest SEQUENCIAL_PRODUTO decides.
            q.setSql(QStringLiteral("SELECT /*PRG #1757*/ PM.DESCONTO_AUTOMATICO_CUSTO, PM.PERCENTUAL_DESCONTO_CUSTO,"
                                    " P.SUBSTITUICAO_PIS_COFINS FROM KORVA_MAT.MATERIAL M"
                                    " JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL"
                                    " AND P.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA"
                                    " JOIN KORVA_MAT.PARAMETRO_MATERIAIS PM ON PM.CODIGO_EMPRESA = :CODIGO_EMPRESA"
                                    " WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL ORDER BY P.SEQUENCIAL_PRODUTO LIMIT 1"));
            q.paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(material);
            q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(h("CODIGO_EMPRESA").value());
            q.open();
            // A flag of 1 applies the company's percentage, unless the product has PIS/COFINS
            // substitution. With 5 percent and no substitution the item gets 5, with substitution
            // it gets 0. Any other flag leaves the discount alone.
            if (!q.isEmpty() && q.field(0).asInteger() == 1)
                f("PERCENTUAL_DESCONTO").setValue(nulo0(q.field(2).value()) != 0 ? QVariant(0.0) : q.field(1).value());
        }
        // A10: batches and direct application, not on a transfer.
        if (emEdicao && nulo0(h("TRANSFERENCIA").value()) == 0) {
            db::Query q(nullptr, item.session());
            q.setSql(QStringLiteral("SELECT /*PRG #1757*/ UTILIZA_LOTE_VALIDADE, TIPO_MATERIAL, APLICACAO_DIRETA"
                                    " FROM KORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL"));
            q.paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(material);
            q.open();
            const QString lote = q.isEmpty() ? QString() : q.field(0).asString();
            // Shown, not chosen: the page change of a user's click does not run.
            const bool mostrando = m_mostrando;
            m_mostrando = true;
            // Showing or hiding a page can make Qt change the current one, which is why
            // m_mostrando is raised around it.
            PageControl1->setTabVisible(PageControl1->indexOf(TabLoteValidade), lote == QLatin1String("S"));
            // The earlier value is put back instead of false, because this may run inside a step
            // that had already raised the flag.
            m_mostrando = mostrando;
            f("UTILIZA_LOTE_VALIDADE").setValue(q.isEmpty() ? QVariant() : q.field(0).value());
            // Type S always means direct application. Other types leave the field as it stands, so
            // an earlier 1 is not cleared here.
            if (!q.isEmpty() && q.field(1).asString() == QLatin1String("S"))
                f("APLICACAO_DIRETA").setAsInteger(1);
            // Once direct application is set, the user can no longer untick it.
            cbTipoAplicacao->setEnabled(f("APLICACAO_DIRETA").asInteger() != 1);
        }
    }

    // B: the automatic tax rules, with the entity above (0 when A did not run).
    if (emEdicao && !DBEdit1->text().isEmpty())
        if (!AplicaRegrasImpostos(Sender, entidade))
            return;

    // Reached only when the tax rules did not return false. It can abort, and then the form
    // adjustment and the page change below do not happen.
    VerificaAplicacaoDireta();
    AjustaForm();
    // A new item opens on TabSheet2 if that page is shown. The change is made under m_mostrando,
    // so it does not pass for a user's click.
    if (inserindo() && PageControl1->isTabVisible(PageControl1->indexOf(TabSheet2))) {
        const bool mostrando = m_mostrando;
        m_mostrando = true;
        PageControl1->setCurrentWidget(TabSheet2);
        m_mostrando = mostrando;
        // Closed so that rows loaded for an earlier item are not shown for this one.
        Q_SeriePlaca->close();
    }
    // Taken after the rules have run, so later comparisons of the unit value start from what they
    // left.
    ValorUnitarioAntigo = nulo0(f("VALOR_UNITARIO").value());
    AtualizaDiferencialAliquota();
    MarcaCreditoDiferencialAliquota();
}

// Checks the direct application box against the type of the material: refused for P, preset for M
// when no order stands behind the item, and left alone for other types or an unknown material.
void TF_Nota_Entrada_Detalhe_Item_Novo::VerificaAplicacaoDireta()
{
    db::Query& item = Item();
    db::Query q(nullptr, item.session());
    q.setSql(QStringLiteral("SELECT /*PRG #1757*/ NVL(APLICACAO_DIRETA, 0) APLICACAO_DIRETA, TIPO_MATERIAL"
                            " FROM KORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :cod_material"));
    q.paramByName(QStringLiteral("cod_material")).setValue(item.fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
    q.open();
    if (q.isEmpty())
        return;
    const QString tipo = q.field(1).asString();
    if (tipo == QLatin1String("P") && cbTipoAplicacao->checkState() == Qt::Checked) {
        ui::Dialogs::instance().error(QStringLiteral(
            "ATENÇÃO! Não é possível selecionar a opção Aplicação Direta pois se trata de um produto e Aplicação Direta "
            "somente é permitido para Material e Serviço. Por favor verifique."));
        // The field can be written only while the record is being edited; the box is cleared in
        // either case, and then the abort stops the caller.
        if (editando() || inserindo())
            item.fieldByName(QStringLiteral("APLICACAO_DIRETA")).setAsInteger(0);
        cbTipoAplicacao->setChecked(false);
        ui::Abort();
    }
    // A material that came through a purchase order of this invoice keeps its setting, and so does
    // a record that is only being viewed.
    if (tipo == QLatin1String("M") &&
        !ExisteItemOrdemCompra(item.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asFloat(),
                               Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat()) &&
        (editando() || inserindo())) {
        // The material's own setting of 1 is copied and locked. With 0 or null the box is opened
        // for the user and the item's value is not changed.
        if (q.field(0).asInteger() == 1) {
            item.fieldByName(QStringLiteral("APLICACAO_DIRETA")).setAsInteger(1);
            cbTipoAplicacao->setEnabled(false);
        } else {
            cbTipoAplicacao->setEnabled(true);
        }
    }
}

// Text colour for the material search grid. An invalid QVariant means the grid's normal colour,
// which is what other roles and most rows get.
QVariant TF_Nota_Entrada_Detalhe_Item_Novo::CorGridPesquisa(int row, int, int role)
{
    if (role != Qt::ForegroundRole || !F_PesquisaGlobal2)
        return {};
    db::Query* q = F_PesquisaGlobal2->Query;
    // Found by the column title that b_fornecedorClick gives in its SQL; the two texts must stay
    // the same or blocked materials lose their colour.
    db::Field* situacao = q->findField(QStringLiteral("Situação"));
    if (!situacao)
        return {};
    const QString texto = q->valueAt(row, situacao->index()).toString();
    // Rows count from 0 and recNo from 1, so record 5 is row 4. This test comes before the red
    // one, so a blocked material on the focused current row is written in white.
    if (row == q->recNo() - 1 && F_PesquisaGlobal2->DBGrid1->hasFocus())
        return QBrush(Qt::white);
    return texto == QLatin1String("Bloqueado") ? QVariant(QBrush(Qt::red)) : QVariant();
}

// Builds the material search, opens it, and treats the chosen code as if it had been typed.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_fornecedorClick(QObject*)
{
    DBEdit1->setFocus();
    const QString situacao = QStringLiteral("CASE M.SITUACAO WHEN 'D' THEN 'Desbloqueado' WHEN 'B' THEN 'Bloqueado'"
                                            " ELSE '' END \"Situação\"");
    // Both conditions are needed: the setting must be on and the invoice must have a supplier,
    // whose code the first query takes as a parameter.
    const bool porFornecedor = BuscaConfig(QStringLiteral("utiliza_material_fornecedor")).toInt() == 1 &&
                               !Nota().fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).isNull();
    QString sql;
    // The left join keeps materials that no supplier has a code for, while one known only to other
    // suppliers drops out. Several codes or products for one material give several rows.
    if (porFornecedor)
        sql = QStringLiteral("SELECT /*PRG #1757*/ M.NOME \"Nome\", M.CODIGO_MATERIAL \"Código\","
                             " MF.CODIGO_MATERIAL_FORNECEDOR \"Código Fornecedor\", P.CODIGO_PRODUTO \"Código Produto\", ")
              + situacao
              + QStringLiteral(" FROM KORVA_MAT.MATERIAL M"
                               " LEFT JOIN KORVA_MAT.MATERIAL_FORNECEDOR MF ON MF.CODIGO_MATERIAL = M.CODIGO_MATERIAL"
                               " LEFT JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL"
                               " WHERE (MF.CODIGO_FORNECEDOR = CAST(:CODIGO_FORNECEDOR AS numeric)"
                               " OR MF.CODIGO_FORNECEDOR IS NULL)");
    else
        sql = QStringLiteral("SELECT /*PRG #1757*/ M.NOME \"Nome\", M.CODIGO_MATERIAL \"Código\","
                             " P.CODIGO_PRODUTO \"Código Produto\", ")
              + situacao
              + QStringLiteral(" FROM KORVA_MAT.MATERIAL M"
                               " LEFT JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL WHERE 1 = 1");
    // A category that asks for an occurrence report narrows the list to materials found in some
    // report. Both queries already have a WHERE, so the condition can simply be appended.
    if (!Q_Categoria->isEmpty() && Q_Categoria->findField(QStringLiteral("SOLICITAR_BOLETIM_OCORRENCIA")) &&
        Q_Categoria->fieldByName(QStringLiteral("SOLICITAR_BOLETIM_OCORRENCIA")).asInteger() == 1)
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI"
                              " JOIN KORVA_VEN.PRODUTO PB ON PB.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO"
                              " WHERE PB.CODIGO_MATERIAL = M.CODIGO_MATERIAL)");
    // The search window is created on first use and then kept, so whatever is set on it here lasts
    // until it is replaced.
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    F_PesquisaGlobal2->Query->close();
    F_PesquisaGlobal2->Query->setSql(sql);
    // The parameter exists only in the supplier's version of the query.
    if (porFornecedor)
        F_PesquisaGlobal2->Query->paramByName(QStringLiteral("CODIGO_FORNECEDOR"))
            .setAsFloat(Nota().fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat());
    // The closure holds this screen while the window may outlive it, so it is removed after the
    // search on both the normal and the failing path.
    F_PesquisaGlobal2->OnDrawColumnCell = [this](int row, int column, int role) { return CorGridPesquisa(row, column, role); };
    QVariant v;
    try {
        v = F_PesquisaGlobal2->Open(sql, 2, 1, 1, pgWordSearch);
    } catch (...) {
        F_PesquisaGlobal2->OnDrawColumnCell = nullptr;
        throw;
    }
    F_PesquisaGlobal2->OnDrawColumnCell = nullptr;
    // Nothing chosen, or a code that may not be changed, leaves the item untouched.
    if (v.isNull() || Item().fieldByName(QStringLiteral("CODIGO_MATERIAL")).readOnly())
        return;
    Item().fieldByName(QStringLiteral("CODIGO_MATERIAL")).setValue(v);
    // Setting the field from code does not leave the edit, so the exit is called directly to bring
    // in the material's data.
    DBEdit1Exit(b_fornecedor);
}

// Finds the material from the supplier's own code and fills the unit and the warehouse. It does
// not run the full DBEdit1Exit, so the tax rules and the material's other data are not applied
// here.
void TF_Nota_Entrada_Detalhe_Item_Novo::Edit1Exit(QObject*)
{
    const QString texto = Edit1->text();
    // Also left when the screen closes, the row given back already.
    if (texto.isEmpty() || !(editando() || inserindo()))
        return;
    db::Query& item = Item();
    auto f = [&item](const char* c) -> db::Field& { return item.fieldByName(QLatin1String(c)); };
    db::Query q(nullptr, item.session());
    // When the supplier uses one code for several materials, the lowest material code is taken.
    q.setSql(QStringLiteral("SELECT /*PRG #1757*/ M.CODIGO_MATERIAL, M.NOME FROM KORVA_MAT.MATERIAL_FORNECEDOR MF"
                            " JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL"
                            " WHERE MF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"
                            " AND MF.CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR"
                            " ORDER BY M.CODIGO_MATERIAL LIMIT 1"));
    q.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(Nota().fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
    q.paramByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")).setAsString(texto);
    q.open();
    if (!q.isEmpty()) {
        // A locked material code keeps its material and name; the supplier's code is still
        // recorded below.
        if (!f("CODIGO_MATERIAL").readOnly()) {
            f("NOME_MATERIAL").setValue(q.field(1).value());
            f("CODIGO_MATERIAL").setValue(q.field(0).value());
            lblNomeMaterial->setText(q.field(1).asString());
        }
        f("CODIGO_MATERIAL_FORNECEDOR").setAsString(texto);
        if (DBEdit19->isVisible())
            focaSe(DBEdit19);
        else
            focaSe(DBEdit13);
    } else {
        ui::Dialogs::instance().error(QStringLiteral("Código Material Fornecedor não Cadastrado !"));
        // There is no abort here: the steps below go on with the material the item already has.
        focaSe(DBEdit1);
    }
    try {
        // The unit comes first because its description is looked up by it. An error in either
        // lookup is swallowed, and the item keeps what was set up to that point.
        const QVariant unidade = BuscaValor(QStringLiteral("KORVA_MAT.MATERIAL"), QStringLiteral("Codigo_Unidade_Medida"),
                                            QStringLiteral("CODIGO_MATERIAL"), QString(), f("CODIGO_MATERIAL").value());
        f("UNIDADE_ENTRADA").setValue(unidade);
        f("DESC_UNIDADE_ENTRADA").setValue(BuscaValor(QStringLiteral("KORVA_MAT.UNIDADE_MEDIDA"), QStringLiteral("DESCRICAO"),
                                                      QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QString(), unidade));
        f("CODIGO_MATERIAL_FORNECEDOR").setAsString(texto);
    } catch (const std::exception&) {
    }
    unidadeCompra(*F_UNIDADE_COMPRA, item, Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asInteger());
    // The unit list depends on the material, so it is reopened after the code may have changed.
    reabreItem(Q_Unidade, "material", f("CODIGO_MATERIAL").asInteger());
    if (inserindo() && nulo0(f("CODIGO_MATERIAL").value()) != 0) {
        db::Query m(nullptr, item.session());
        m.setSql(QStringLiteral("SELECT /*PRG #1757*/ CODIGO_ALMOXARIFADO FROM KORVA_MAT.MATERIAL"
                                " WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL"));
        m.paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(f("CODIGO_MATERIAL").value());
        m.open();
        // Only a missing material row stops a new item here; unlike DBEdit1Exit, this path looks
        // neither at the company nor at the stock.
        if (m.isEmpty()) {
            ui::Dialogs::instance().error(QStringLiteral("Este material não possui almoxarifado !"));
            ui::Abort();
        }
        f("CODIGO_ALMOXARIFADO").setAsFloat(nulo0(m.field(0).value()));
    }
}

// Copies the size grid of the purchase order into the entry item with a single INSERT from a
// SELECT. It does not look for rows already copied, so it should run once per item.
void TF_Nota_Entrada_Detalhe_Item_Novo::Verifica_Insercao_Automatica()
{
    db::Query& item = Item();
    db::Query q(nullptr, item.session());
    q.setSql(QStringLiteral(
        "INSERT /*PRG #1757*/ INTO KORVA_MAT.ITEM_ENTRADA_GRADE (ID_ITEM_ENTRADA_GRADE, SEQUENCIAL_ITEM_ENTRADA,"
        " T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, DESTINO, TIPO)"
        " SELECT NEXTVAL('KORVA_MAT.SQ_ITEM_ENTRADA_GRADE'), :SEQUENCIAL_ITEM_ENTRADA,"
        " G.T1, G.T2, G.T3, G.T4, G.T5, G.T6, G.T7, G.T8, G.T9, G.T10, G.DESTINO, G.TIPO"
        " FROM KORVA_MAT.ITEM_COMPRA_GRADE G"
        " JOIN KORVA_MAT.ITEM_COMPRA IC ON IC.ID_ITEM_COMPRA = G.ID_ITEM_COMPRA"
        " JOIN KORVA_MAT.ORDEM_COMPRA_ENTREGUE OE ON OE.NUMERO_ORDEM_COMPRA = IC.NUMERO_ORDEM_COMPRA"
        " AND OE.ANO_ORDEM_COMPRA = IC.ANO_ORDEM_COMPRA"
        " WHERE IC.CODIGO_MATERIAL = :CODIGO_MATERIAL AND OE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
        " ORDER BY G.ID_ITEM_COMPRA_GRADE"));
    // The new rows carry this key, so the item must have its SEQUENCIAL_ITEM_ENTRADA before the
    // call.
    q.paramByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).setValue(item.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value());
    q.paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(item.fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
    q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .setValue(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    // If none of the orders delivered by the invoice has a grid for this material, the SELECT is
    // empty and nothing is inserted.
    q.execSQL();
}

} // namespace korva
