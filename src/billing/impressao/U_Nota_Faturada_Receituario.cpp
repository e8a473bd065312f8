/*
 * Issues agronomic prescriptions for the invoices selected in the grid, then prints prescriptions
 * on a fixed text form. The button handler warns about products without a crop, runs the issuing
 * loop, and only then opens Q_ReceituarioB and shows F_Receituarios. Clause list 1 links these
 * steps: it is reset first, and the loop adds each valid invoice that already has prescriptions or
 * is about to get them. Printing is a separate path that reads Q_Receituario and lays out one page
 * per row.
 */
#include "billing/nota_faturada/U_Nota_Faturada.h"

#include "billing/impressao/U_Receituarios.h"
#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"
#include "ui/Abort.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"

#include <QRegularExpression>

namespace korva {

namespace {

const QString kSelecione = QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !");

// The crop is recorded on the order item, which may name another packaging of the same material.
// The query therefore goes from the invoiced product p, through the material, to pp, the product
// in the material's own unit with one per box, and looks for the order item under pp.
const char* const kSemCultura = R"sql(Select /*PRG#4492*/ p.codigo_produto
  from korva_ven.produto p,
       korva_ven.produto pp,
       korva_mat.material m,
       korva_ven.item_pedido ip,
       korva_ven.item_saida_produto i,
       korva_mat.nota_saida n
 where p.codigo_material        = m.codigo_material 
   and pp.codigo_material       = m.codigo_material 
   and pp.codigo_unidade_medida = m.codigo_unidade_medida 
   and pp.quantidade_caixa      = 1 
   and ip.sequencial_produto    = pp.sequencial_produto
   and ip.sequencial_pedido     = n.sequencial_pedido
   and i.sequencial_produto     = p.sequencial_produto 
   and i.sequencial_nota_saida  = n.sequencial_nota_saida 
   and n.sequencial_nota_saida  = :sequencial 
   and ip.id_cultura is null 
order by p.codigo_produto )sql";

const char* const kContaEmissoes =
    "Select /*PRG#4492*/ count(1) contador from korva_agr.emissao_receituario e, korva_ven.item_saida_produto i "
    " where e.id_item_saida_produto = i.id_item_saida_produto "
    "   and i.sequencial_nota_saida = :sequencial ";

// The join keeps agronomists with at least one Agronomo_Art row where encerrado is 0; distinct
// lists someone with several such rows once.
const char* const kAgronomos = "SELECT /*PRG#4492*/ distinct A.nome \"Nome\", A.Id_Agronomo \"Código\", A.cpf \"CPF\" "
                               "  FROM KORVA_AGR.Agronomo A, KORVA_AGR.Agronomo_Art R "
                               " WHERE A.nome like :wordsearch "
                               "   AND R.Id_Agronomo = A.Id_Agronomo "
                               "   AND R.encerrado = 0 ";

// The match is exact and case-sensitive, so any other text, an empty one included, counts as a
// valid invoice.
bool semValidade(const QString& descricao)
{
    return descricao == QLatin1String("Cancelada") || descricao == QLatin1String("Denegada");
}

} // namespace

void TF_Nota_Faturada::b_receituarioClick(QObject*)
{
    ui::Dialogs& dialogs = ui::Dialogs::instance();
    F_Receituarios->Q_ReceituarioB->close();
    LimpaClausulaIn(1);
    // The crop check below reads the current row, so that row must be part of the selection, not
    // merely some other row.
    if (DBGrid1->selectedCount() == 0 || !DBGrid1->currentRowSelected()) {
        dialogs.information(kSelecione);
        DBGrid1->setFocus();
        return;
    }

    {
        db::Params p;
        p.add(QStringLiteral("sequencial")).setAsFloat(campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).toDouble());
        const db::Result r = sessao().exec(QString::fromUtf8(kSemCultura), p);
        QStringList codigos;
        for (int k = 0; k < r.rows(); ++k)
            codigos << r.text(k, 0);
        // This is only a notice: issuing goes on after it.
        if (!codigos.isEmpty())
            dialogs.information(QStringLiteral("As receitas para os produtos ") + codigos.join(u',') +
                                QStringLiteral(" não foram geradas porque não possuem culturas no cadastro de pedidos !"));
    }

    emiteReceituarios();
    F_Receituarios->Q_ReceituarioB->open();
    dialogs.showModal(F_Receituarios);
}

// Each selected invoice on its own row; the list comes back to where it was,
// also when an issue fails (the invoices before keep theirs).
void TF_Nota_Faturada::emiteReceituarios()
{
    db::Query& nf = *Q_Nota_Fiscal;
    // The position is kept as a key value because the loop moves the dataset with locate.
    const QVariant atual = campo(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
    nf.disableControls();
    struct Volta {
        db::Query& nf;
        QVariant atual;
        // Runs on normal exit and during exception unwinding. The row is restored before the
        // controls are enabled, so they wake up on the original invoice.
        ~Volta()
        {
            nf.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), atual);
            nf.enableControls();
        }
    } volta{nf, atual};

    QVariant agronomo;
    for (const QVariant& chave : DBGrid1->selectedKeys()) {
        // Besides skipping a key that is not found, this makes the invoice current, which the
        // status read through campo depends on.
        if (!nf.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), chave))
            continue;
        const double nota = chave.toDouble();
        const bool valida = !semValidade(campo(QStringLiteral("DESCRICAO_SITUACAO")));
        db::Params p;
        p.add(QStringLiteral("sequencial")).setAsFloat(nota);
        // An invoice with emissions is not issued again, only listed if valid. The count has no
        // group by, so there is one row to read even when the result is 0.
        if (sessao().exec(QString::fromUtf8(kContaEmissoes), p).text(0, 0).toDouble() > 0) {
            if (valida)
                InsereClausulaIn(1, nota);
            continue;
        }
        // One agronomist for the whole run, asked at the first invoice that needs one.
        if (agronomo.isNull() || agronomo.toString().isEmpty()) {
            F_PesquisaGlobal->Query->close();
            F_PesquisaGlobal->Query->setSql(QString::fromUtf8(kAgronomos));
            F_PesquisaGlobal->ResultField = 2;
            F_PesquisaGlobal->WordSearch = true;
            agronomo = F_PesquisaGlobal->Open();
        }
        // A search closed without a choice skips this invoice but leaves agronomo empty, so the
        // next invoice without emissions asks again.
        if (agronomo.isNull() || agronomo.toString().isEmpty() || !valida)
            continue;
        InsereClausulaIn(1, nota);
        sessao().call(QStringLiteral("korva_agr.pkg_emissao_receituario__imprime_receituario"),
                      {agronomo.toDouble(), nota});
    }
}

void TF_Nota_Faturada::Imprime_Receituario()
{
    db::Query& q = *Q_Receituario;
    q.close();
    q.open();
    TRDprint& rd = *RDReceituario;
    rd.TamanhoQteLinhas = 66;
    rd.TamanhoQteColunas = 166;
    rd.FonteTamanhoPadrao = S12cpp;
    rd.Abrir();
    // The report is dropped and the query closed before aborting. The code below relies on
    // ui::Abort not returning, since q is already closed.
    if (!rd.Setup()) {
        rd.Descartar();
        q.close();
        ui::Abort();
    }
    const auto texto = [&q](const char* c) { return q.fieldByName(QString::fromLatin1(c)).asString(); };
    const auto numero = [&q](const char* c) { return q.fieldByName(QString::fromLatin1(c)).asFloat(); };
    const TFontes comprimido{TFonte::comp17};
    // A memo prints at most linhas lines from row, one row each; a long line
    // takes a second row for its characters 126 to 250.
    const auto memo = [&rd, &comprimido](int linha, const QString& valor, int linhas) {
        // The two-character break comes first in the pattern; otherwise each CRLF would count as
        // two breaks and add an empty line.
        const QStringList partes = valor.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
        for (int k = 0; k < partes.size() && k < linhas; ++k) {
            // Cleaning comes before cutting, so the 125 limit applies to the text as printed: 130
            // cleaned characters give rows of 125 and 5.
            const QString t = RemoveCaracteresEspeciais(partes[k]);
            rd.ImpF(linha++, 5, t.left(125), comprimido);
            if (t.size() > 125)
                rd.ImpF(linha++, 5, t.mid(125, 125), comprimido);
        }
    };
    for (q.first(); !q.eof();) {
        rd.Imp(5, 49, PreencheEsquerda(FormatFloat(QStringLiteral("0"), numero("numero_receita")), 8));
        rd.Imp(5, 70, PreencheEsquerda(FormatFloat(QStringLiteral("0"), numero("numero_art")), 12));
        rd.Imp(8, 5, texto("razao_social_cliente"));
        rd.Imp(10, 60, texto("nota_saida"));
        rd.Imp(11, 5, texto("nome_propriedade"));
        rd.Imp(14, 5, texto("descricao_cultura"));
        rd.Imp(14, 30, texto("diagnostico"));
        rd.ImpF(18, 5, texto("nome_comercial"), comprimido);
        rd.ImpF(18, 30, PreencheEsquerda(FormatFloat(QStringLiteral(",0.00####"), numero("area")), 12), comprimido);
        rd.ImpF(18, 40, texto("descricao_unidade_area"), comprimido);
        rd.Imp(18, 50, texto("dosagem_aplicacao"));
        rd.Imp(18, 78, PreencheEsquerda(texto("numero_aplicacao"), 3));
        rd.ImpF(21, 5, texto("formulacao"), comprimido);
        rd.Imp(21, 30, texto("modalidade_aplicacao"));
        rd.Imp(21, 71, FormatFloat(QStringLiteral(",0.0000"), numero("total_adquirir")));
        rd.Imp(21, 90, texto("medida_adquirir"));
        rd.ImpF(24, 5, texto("concentracao"), comprimido);
        rd.Imp(24, 30, texto("epoca_aplicacao"));
        rd.Imp(24, 71, texto("intervalo_seguranca"));
        // Eleven unwrapped lines fill rows 26 to 36, just above the next memo at 37, whose
        // thirteen end at row 49, before the agronomist's name at 52.
        memo(26, texto("manejo"), 11);
        memo(37, texto("recomendacao"), 13);
        rd.Imp(52, 26, texto("nome_agronomo"));
        rd.Imp(54, 12, texto("endereco_agronomo"));
        const db::Field& emissao = q.fieldByName(QStringLiteral("data_emissao"));
        // A null date prints as blank. MM must stay uppercase, as Qt reads mm as minutes.
        rd.Imp(56, 7, emissao.isNull() ? QString() : emissao.asDateTime().toString(QStringLiteral("dd/MM/yyyy")));
        rd.Imp(56, 32, texto("cpf_agronomo"));
        rd.Imp(56, 60, texto("crea_agronomo"));
        rd.Imp(56, 82, texto("visto_agronomo"));
        q.next();
        // The page break goes between rows only: three prescriptions make two breaks, with no
        // blank page at the end.
        if (!q.eof())
            rd.Novapagina();
    }
    q.close();
    rd.Fechar();
}

} // namespace korva
