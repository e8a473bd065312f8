/*
 * Lays out the report of boleto divergences and shows it in the preview. The constructor creates
 * the query and draws the bands once, leaving the variable texts empty;
 * Pr_ImprimeDivergenciaHomologacao then reopens the query and runs the preview. Detail cells are
 * bound to columns, while the header descriptions, logo, user and date are filled by the
 * beforePrint hook. The hook finds its labels by the names montaRelatorio gave them, so a renamed
 * element must be changed in both places.
 */
#include "banking/U_Rel_DivergenciaHomologacao.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Query.h"
#include "framework/U_Preview.h"

#include <memory>
#include <tuple>

using namespace Qt::StringLiterals;

namespace korva {

TF_Rel_DivergenciaHomologacao* F_Rel_DivergenciaHomologacao = nullptr;

namespace {

// There is no filter: the rows of the table that find their joins are all printed, grouped by
// changed field through the sort. The joins are inner, so a divergence whose title, account,
// agency or charge kind is missing does not appear.
const QString kDivergencias = uR"sql(select /*PRG# 9070*/ d.sequencial_conta_corrente,
       concat(e.id_especie_cobranca, ' - ', e.descricao) especie_cobranca_descricao,
       d.sequencial_titulo_receber,
       concat('(', lpad(t.codigo_empresa::text, 2, '0'), ')', emp.razao_social) razao_social,
       concat(t.codigo_banco, ' - ', b.nome) banco_descricao,
       concat(a.codigo_agencia, ' - ', a.nome) agencia_descricao,
       concat(c.numero_conta, '-', c.digito, ' - ', c.nome) conta_descricao,
       d.campo_alterado, d.valor_antigo, d.valor_novo
  from korva_fin.divergencia_homologacao_boleto d
  join korva_fin.conta_corrente c on c.sequencial_conta_corrente = d.sequencial_conta_corrente
  join korva_fin.titulo_receber t on t.sequencial_titulo_receber = d.sequencial_titulo_receber
  join korva_fis.empresa emp on emp.codigo_empresa = t.codigo_empresa
  join korva_fin.especie_cobranca e on e.id_especie_cobranca = d.id_especie_cobranca
  join korva_fin.agencia a on a.sequencial_agencia = c.sequencial_agencia
  join korva_fin.banco b on b.codigo_banco = a.codigo_banco
 order by d.campo_alterado)sql"_s;

print::ReportFont fonte(double pt, bool negrito = false)
{
    return print::ReportFont{.pointSize = pt, .bold = negrito};
}

// The header's descriptions, shared by every row of one check.
struct Descricao {
    const char* rotulo;
    // Used both as the query's column and as the suffix of the element names, so "razao_social"
    // gives ppLabel_razao_social and ppDB_razao_social.
    const char* campo;
};
// Printed in this order, 5 apart from y 20, so the five end at 45, just above the line at 47. A
// sixth would cross it unless the line and the header height move too.
const Descricao Descricoes[] = {{"Empresa:", "razao_social"},
                                {"Banco:", "banco_descricao"},
                                {"Agência:", "agencia_descricao"},
                                {"Conta Corrente:", "conta_descricao"},
                                {"Espécie Cobrança:", "especie_cobranca_descricao"}};

} // namespace

TF_Rel_DivergenciaHomologacao::TF_Rel_DivergenciaHomologacao(QWidget* parent) : TFilter(parent)
{
    setObjectName(u"F_Rel_DivergenciaHomologacao"_s);
    Q_DivergenciaHomologacaoBoleto = new db::Query(this);
    Q_DivergenciaHomologacaoBoleto->setObjectName(u"Q_DivergenciaHomologacaoBoleto"_s);
    Q_DivergenciaHomologacaoBoleto->setSql(kDivergencias);
    montaRelatorio();
}

// The global is cleared only while it points at this object, so destroying one instance does not
// drop the pointer to another.
TF_Rel_DivergenciaHomologacao::~TF_Rel_DivergenciaHomologacao()
{
    if (F_Rel_DivergenciaHomologacao == this)
        F_Rel_DivergenciaHomologacao = nullptr;
}

// Needs the query to exist, since the report takes it as its dataset here.
void TF_Rel_DivergenciaHomologacao::montaRelatorio()
{
    print::PageReport& r = ppReport;
    r.title = u"Divergências Homologação Boleto"_s;
    r.paperSize = QSizeF(215.9, 279.4);
    r.margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    r.dataset = Q_DivergenciaHomologacaoBoleto;
    const double largura = r.bandWidth();

    print::ReportBand& h = r.pageHeader;
    h.height = 52;
    print::ReportElement imagem;
    imagem.kind = print::ReportElement::Kind::Image;
    imagem.name = u"ppImageLogo"_s;
    imagem.rect = QRectF(0, 0, 40, 18);
    auto* logo = h.add(imagem);
    h.text(u"ppLabelTitulo"_s, QRectF(45, 2, largura - 45, 8), QString(), fonte(14, true), Qt::AlignCenter);
    double y = 20;
    for (const Descricao& d : Descricoes) {
        const QString campo = QString::fromLatin1(d.campo);
        h.text(u"ppLabel_"_s + campo, QRectF(0, y, 32, 5), QString::fromUtf8(d.rotulo), fonte(9, true));
        h.text(u"ppDB_"_s + campo, QRectF(33, y, largura - 33, 5), QString(), fonte(9));
        y += 5;
    }
    h.line(u"ppLineCabecalho"_s, QRectF(0, 47, largura, 0));

    print::ReportBand& c = r.columnHeader;
    c.height = 6;
    // The field name takes 60 and the two values share the rest equally: with 203.2 between the
    // margins, each gets 71.6 and the new value starts at 131.6.
    const double col1 = 60, col2 = (largura - col1) / 2;
    c.text(u"ppLabelCampo"_s, QRectF(0, 0, col1, 5), u"Campo Alterado"_s, fonte(9, true));
    c.text(u"ppLabelAntigo"_s, QRectF(col1, 0, col2, 5), u"Valor Antigo"_s, fonte(9, true));
    c.text(u"ppLabelNovo"_s, QRectF(col1 + col2, 0, col2, 5), u"Valor Novo"_s, fonte(9, true));
    c.line(u"ppLineColunas"_s, QRectF(0, 5.5, largura, 0));

    print::ReportBand& d = r.detail;
    d.height = 5;
    d.text(u"ppDBCampo"_s, QRectF(0, 0, col1, 5), QString(), fonte(8))->field = u"campo_alterado"_s;
    // The two values are memos that grow with their text.
    for (const auto& [nome, campo, x] : {std::tuple{"ppDBMemoAntigo", "valor_antigo", col1},
                                         std::tuple{"ppDBMemoNovo", "valor_novo", col1 + col2}}) {
        // One unit narrower than its column, which keeps a gap between old and new value. Aligned
        // to the top, a short value stays level with the first line of a longer neighbour.
        auto* memo = d.text(QString::fromLatin1(nome), QRectF(x, 0, col2 - 1, 5), QString(), fonte(8),
                            Qt::AlignLeft | Qt::AlignTop);
        memo->field = QString::fromLatin1(campo);
        memo->wordWrap = true;
        memo->stretch = true;
    }

    print::ReportBand& f = r.pageFooter;
    f.height = 8;
    f.line(u"ppLineRodape"_s, QRectF(0, 0.5, largura, 0));
    f.text(u"ppLabelSistema"_s, QRectF(0, 2, 40, 5), u"DROVELIN Software"_s, fonte(8));
    f.text(u"ppLabelUsuario"_s, QRectF(45, 2, 15, 5), u"Usuário:"_s, fonte(8));
    f.text(u"ppVarUsuario"_s, QRectF(60, 2, 40, 5), QString(), fonte(8));
    f.text(u"ppLabelEmissao"_s, QRectF(105, 2, 15, 5), u"Emissão:"_s, fonte(8));
    f.text(u"ppVarEmissao"_s, QRectF(120, 2, 35, 5), QString(), fonte(8));
    // Number and count sit in adjoining boxes, the first ending where the second begins at largura
    // - 15, so that they read as one phrase.
    f.text(u"ppVarPagina"_s, QRectF(largura - 40, 2, 25, 5), u"Página "_s, fonte(8), Qt::AlignRight | Qt::AlignVCenter)
        ->sys = print::SysValue::PageNumber;
    f.text(u"ppVarPaginas"_s, QRectF(largura - 15, 2, 15, 5), u"de "_s, fonte(8), Qt::AlignRight | Qt::AlignVCenter)
        ->sys = print::SysValue::PageCount;

    // The logo is read once per report; a failure leaves it empty.
    r.beforePrint = [this, logo] {
        print::PageReport& rel = ppReport;
        db::Query& q = *Q_DivergenciaHomologacaoBoleto;
        logo->image = LogotipoEmpresa().value_or(QImage());
        rel.pageHeader.find(u"ppLabelTitulo"_s)->text = u"Divergências Homologação Boleto"_s;
        // The header describes row 0 alone and relies on the other rows sharing it. An empty
        // result clears the texts, so nothing stays from an earlier run of the same report object.
        for (const Descricao& d : Descricoes) {
            const QString campo = QString::fromLatin1(d.campo);
            rel.pageHeader.find(u"ppDB_"_s + campo)->text =
                q.isEmpty() ? QString() : q.fieldByName(campo).displayTextAt(0);
        }
        rel.pageFooter.find(u"ppVarUsuario"_s)->text = UsuarioBanco();
        // A print time already set on the report is kept; otherwise the current time is used.
        const QDateTime quando = rel.printDateTime.isValid() ? rel.printDateTime : QDateTime::currentDateTime();
        rel.pageFooter.find(u"ppVarEmissao"_s)->text = db::formatDateTime(u"dd/mm/yyyy h:nn"_s, quando);
    };
}

void TF_Rel_DivergenciaHomologacao::Pr_ImprimeDivergenciaHomologacao()
{
    db::Query& q = *Q_DivergenciaHomologacaoBoleto;
    // Closing first makes the query run again, so a second call shows the divergences as they are
    // now.
    q.close();
    q.open();
    // Closes the query on each way out, also when the preview throws. The preview is declared
    // after it and so destroyed before it: the rows stay open for as long as the preview exists.
    struct Fecha {
        db::Query& q;
        ~Fecha() { q.close(); }
    } fecha{q};
    auto preview = std::make_unique<TF_Preview>(this);
    preview->Execute(ppReport);
}

} // namespace korva
