// The current mapping screen's save: the checks before the transaction, the
// guarded block that writes the mapped document as an inbound invoice and
// rolls everything back on a failure, the commit, the closing of the new
// invoice in import mode and the outcome.
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/NumEdit.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/itens/ImportacaoNotaEntrada.h"
#include "inbound/xml_import/GravacaoXmlApoio.h"
#include "inbound/xml_import/RetornoManagerXml.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "core/Utf8.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>

#include <cmath>
#include <vector>

namespace korva {

// Set by fechaNotaImportada when closing the new invoice fails, and read by B_GravaClick right
// afterwards to choose the outcome. As a global it outlives one save, so B_GravaClick clears it
// just before the commit; without that, one failed close would mark the next invoice too.
bool vNotaComInconsistencia = false;
// Both save paths clear this before their transaction starts, so a value left by one invoice does
// not carry over to the next.
bool vParametroCteGravado = false;

using namespace xml_import::gravacao;

namespace {

// The "Para" fields a save demands, and how their refusal names them.
const char* const kCamposPara[][2] = {{"ProdutoPara", "do produto"}, {"CfopPara", "do CFOP"}, {"IcmsPara", "do ICMS"},
                                  {"IpiPara", "do IPI"},         {"CofinsPara", "do Pis/Cofins"}};

// A date edit's day; invalid when empty or not a date.
// Whole units, halves to the even unit (999.60 and 1000.40 both give 1000).
double unidades(double v) { return std::nearbyint(v); }

// Reads the edit strictly as dd/MM/yyyy. A blank edit, or a mask holding only slashes and
// underscores, gives an invalid date, and so does an impossible day such as 31/02/2024. Callers
// therefore test isValid before relying on a comparison.
QDate diaDe(const ui::Edit* e)
{
    // The mask characters are stripped from a copy, because remove changes the string in place and
    // t is still needed whole for the parsing below.
    const QString t = e->text().trimmed();
    if (QString(t).remove(QLatin1Char('/')).remove(QLatin1Char('_')).trimmed().isEmpty())
        return {};
    return QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
}

// The rows of a memory table, to put them back as they were.
std::vector<std::vector<QVariant>> copiaLinhas(db::MemTable& t)
{
    // The rows are read through valueAt, which counts from 0, so the table's cursor is not used;
    // setRecNo, used elsewhere, counts from 1. An inactive table gives an empty list.
    std::vector<std::vector<QVariant>> linhas;
    if (!t.active())
        return linhas;
    for (int r = 0; r < t.recordCount(); ++r) {
        std::vector<QVariant> v;
        for (int c = 0; c < t.fieldCount(); ++c)
            v.push_back(t.valueAt(r, c));
        linhas.push_back(std::move(v));
    }
    return linhas;
}

// Puts back what copiaLinhas took, by emptying the table and appending the saved rows in their
// order. Values go back by column position, so the field layout must be the same as at the copy.
// An empty list leaves the table open with no rows.
void restauraLinhas(db::MemTable& t, const std::vector<std::vector<QVariant>>& linhas)
{
    // A failure can arrive in the middle of an edit or insert; that pending row is dropped first
    // so that it cannot end up among the restored ones.
    if (t.state() != db::DatasetState::Browse)
        t.cancel();
    // Controls stay off until all rows are back, so a bound grid does not follow the table through
    // its empty and half-filled states.
    t.disableControls();
    t.close();
    t.open();
    for (const auto& v : linhas) {
        t.append();
        for (int c = 0; c < t.fieldCount() && c < int(v.size()); ++c)
            t.setValue(c, v[c]);
        t.post();
    }
    t.first();
    t.enableControls();
}

} // namespace

// The caller binds EMPRESA and CHAVE, the key without its "NFe" prefix, as gravaCabecalho stores
// it. Should several invoices carry the key, the one with the lowest sequence number is returned.
const QString& xml_import::SqlNotaDaChave()
{
    static const QString sql = QStringLiteral("SELECT /*PRG 1766*/ NOTA_ENTRADA, DATA_ENTRADA FROM KORVA_MAT.NOTA_ENTRADA"
                                              " WHERE CODIGO_EMPRESA = :EMPRESA AND CHAVE_ACESSO_NFE = :CHAVE"
                                              " ORDER BY SEQUENCIAL_NOTA_ENTRADA LIMIT 1");
    return sql;
}

// Only a stored 1 makes the order mandatory. A null column or an unknown category converts to 0
// and so demands nothing.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::categoriaExigeOrdemCompra(double Categoria)
{
    db::Params p;
    p.add(QStringLiteral("CATEGORIA")).setAsFloat(Categoria);
    return db::firstValue(QStringLiteral("SELECT /*PRG 1766*/ OBRIGATORIO_ORDEM_COMPRA FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA"
                                  " WHERE SEQUENCIAL_CATEGORIA = :CATEGORIA"),
                   p)
               .toDouble()
           == 1;
}

// Steps 2-10: refusals before anything is written.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::validaAntesDaGravacao()
{
    // The day is read once and serves both the entry date and the issue date, so the two checks
    // cannot fall on different sides of midnight.
    const QDate hoje = DataServidor().date();
    const QString doc = comDocumento();
    // Never returns normally: it either hands over to the member recusa, which shows a box, or
    // throws. The checks below rely on this and carry on without an else. The focus moves first,
    // and only to a field that is enabled and not hidden.
    auto recusa = [this, &doc](QWidget* foco, const QString& texto) {
        if (foco && foco->isEnabled() && !foco->isHidden())
            foco->setFocus();
        if (geracao.recusaEmCaixa)
            this->recusa(doc + texto, doc + texto, ui::MsgType::Information, S(".:: Informação ::."));
        throw Exception(doc + texto);
    };
    // 2.-3.
    const QDate entrada = diaDe(edt_Data);
    // Works on the raw text before the parsed date is judged, so a text it refuses gets its
    // specific reason instead of the general message that the date must be informed.
    if (const std::optional<QString> impossivel = xml_import::RecusaDataEntrada(edt_Data->text()))
        recusa(edt_Data, S("Operação não realizada! ") + *impossivel);
    if (!entrada.isValid())
        recusa(edt_Data, S("Operação não realizada! Data Entrada deve ser informada")
                             + (geracao.notaFicaAberta ? QString() : QStringLiteral(".")));
    // The comparison is strict, so today itself is accepted: with a server date of 10/05, an entry
    // on 10/05 passes and one on 11/05 is refused.
    if (hoje < entrada)
        recusa(edt_Data, S("Operação não realizada! Data Entrada não pode ser superior a data atual."));
    // 4.
    const QDate emissao = diaDe(edt_DataEmi);
    // An empty and a future issue date share one message. The invalid case is tested first, since
    // ordering against an invalid date would say nothing useful.
    if (!emissao.isValid() || hoje < emissao)
        recusa(edt_DataEmi, S("Operação não realizada! Data Emissão não pode ser superior a data atual ou Data "
                              "Emissão não informada."));
    // 5.
    const double categoria = edt_CategoriaEntrada->Value();
    if (categoria == 0)
        recusa(edt_CategoriaEntrada, S("Operação não realizada! Categoria de Entrada deve ser informada."));
    // An older screen demands none of the category's requirements.
    if (!geracao.exigenciasCategoria)
        return;
    // 6. The box's own visibility: an unattended run never shows the screen.
    if (!GBOrdemCompra->isHidden() && categoriaExigeOrdemCompra(categoria) && RxMemoryOrdemCompra->isEmpty())
        throw Exception(nNF + S(" - Operação não realizada! Ordem de Compra deve ser preenchida, pois na Categoria "
                                "Informada é Obrigatório."));
    // 7.
    if (contrato_despesa == 1) {
        // The contract must be a whole number other than zero. Text that is not a number falls
        // back to 0 and is refused; 12.5 is refused as well, because its integer part 12 differs
        // from it.
        const double contrato = TextoParaValor(edtContrato->text(), 0);
        if (contrato == 0 || contrato != qint64(contrato))
            throw Exception(nNF + S(" - Operação não realizada! Contrato de Despesa deve ser preenchido, pois na "
                                    "Categoria Informada é Obrigatório."));
        // The due date is optional here: an empty one passes. When filled in it may equal the
        // entry date but not come before it.
        const QDate vencimento = diaDe(edtDataVencimento);
        if (vencimento.isValid() && vencimento < entrada)
            throw Exception(nNF + S(" - Operação não realizada! A data de entrada da nota não pode ser maior que a "
                                    "data de vencimento da parcela do título do contrato!"));
    }
    // 8.-9.
    if (ordem_compra_animais == 1 && RxMemoryOcAnimais->isEmpty())
        throw Exception(nNF + S(" - Operação não realizada! Uma Ordem de Compra de Animais deve ser informada, pois "
                                "na Categoria Informada é Obrigatório."));
    if (solicita_boletim_ocorrencia == 1 && RxMemoryBO->isEmpty())
        throw Exception(nNF + S(" - Operação não realizada! Um Boletim de Ocorrência deve ser informado, pois na "
                                "Categoria Informada é Obrigatório."));
    // 10. Asked in unattended runs too.
    if (RxMTitulos->active() && !RxMTitulos->isEmpty()
        && RxMTitulos->fieldByName(QStringLiteral("Fornecedor")).asFloat() != codFornecNf
        && !ui::Dialogs::instance().question(
            S("O Fornecedor informado no Título a Pagar é diferente do Fornecedor da Nota de Entrada.\rDeseja "
              "realmente importar a nota, sendo o fornecedor do título diferente do fornecedor da nota?")))
        throw Exception(nNF + S(" - Operação não realizada!"));
}

// Step 13.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::validaItens()
{
    // Controls are off while the cursor walks the rows, and each way out turns them on again: the
    // catch for a refusal, the last line for success. After a refusal the cursor is still on the
    // row that caused it.
    db::MemTable& t = *RxMemoryData;
    t.disableControls();
    try {
        // ordemItens yields record numbers for setRecNo. agrupaItens later walks the rows with the
        // same call, so the checks follow the order in which the items are merged.
        for (int r : ordemItens(t, true)) {
            t.setRecNo(r);
            // A row marked to be grouped brings no codes of its own into the merged item, so its
            // "Para" fields may stay empty. The check of the outbound note further down still
            // applies to it.
            if (!marcado(t.fieldByName(QStringLiteral("AgruparMaterial")))) {
                // Within one row the fields are tested in the order of kCamposPara, and the first
                // empty one is named.
                for (const auto& c : kCamposPara)
                    if (t.fieldByName(QLatin1String(c[0])).asString().trimmed().isEmpty()) {
                        const QString m = nNF + S(" - Existe campo Para ") + S(c[1]) + S(" que deve ser informado.");
                        // The title differs only for the product field, recognised by comparing
                        // addresses. This works because c is a reference into kCamposPara.
                        if (geracao.recusaEmCaixa)
                            recusa(m, m, ui::MsgType::Information,
                                   &c == &kCamposPara[0] ? S("informação") : S("Informação"));
                        throw Exception(m);
                    }
                validaCFOP();
                const QString cfop = t.fieldByName(QStringLiteral("CfopPara")).asString();
                // Counts characters, not numeric size: "510" is refused and "5102" passes.
                if (geracao.cfopMinimoQuatro && cfop.size() < 4)
                    recusa(QString(), nNF + S(" - O Campo CFOP Para ") + cfop + S(" não pode ser menor que 4 dígitos."),
                           ui::MsgType::Warning, QString());
            }
            // With the return of shipped goods switched on, each row must name its outbound note,
            // grouped rows included. That number is also half of the key by which agrupaItens
            // merges the rows.
            if (t.fieldByName(QStringLiteral("SequencialNotaSaida")).isNull() && vRealizaApontamentoRetornoNotaRemessa == 1)
                throw Exception(nNF + S(" - Existe campo Nota Remessa que deve ser informado."));
        }
    } catch (...) {
        // Rethrown unchanged, because B_GravaClick must still be able to tell a silent cancel from
        // an error that has a text.
        t.enableControls();
        throw;
    }
    t.enableControls();
}

// Step 16.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::validaDistribuicaoAplicacaoDireta()
{
    // Compares, product by product, the item values with the cost distribution. It reads the copy
    // in RxMDistribuicaoCustoAux, so copiaDistribuicao has to run first, after the last row has
    // been added to the distribution.
    db::MemTable& t = *RxMemoryData;
    db::MemTable& d = *RxMDistribuicaoCustoAux;
    CodigoProdutoAux = 0;
    QList<double> produtos;
    for (int r : ordemItens(t, true)) {
        t.setRecNo(r);
        const double produto = TextoParaValor(t.fieldByName(QStringLiteral("ProdutoPara")).asString(), 0);
        // One direct-application row is enough to bring its product into the check, and each
        // product is listed once however many rows it has.
        if (t.fieldByName(QStringLiteral("AplicacaoDireta")).asInteger() == 1 && !produtos.contains(produto))
            produtos << produto;
    }
    // The sum takes in every row of the product, not just the direct ones. With a direct row of 60
    // and another of 40, the distribution for that product has to add up to 100.
    for (double produto : produtos) {
        double itens = 0;
        for (int r = 1; r <= t.recordCount(); ++r) {
            t.setRecNo(r);
            if (TextoParaValor(t.fieldByName(QStringLiteral("ProdutoPara")).asString(), 0) == produto)
                itens += t.fieldByName(QStringLiteral("ProdutoValorLiquido")).asFloat()
                         + (geracao.icmsStRetido ? t.fieldByName(QStringLiteral("ValorIcmsST")).asFloat() : 0);
        }
        CodigoProdutoAux = produto;
        double distribuido = 0;
        for (int r = 1; r <= d.recordCount(); ++r) {
            d.setRecNo(r);
            if (TextoParaValor(d.fieldByName(QStringLiteral("ProdutoPara")).asString(), 0) == produto)
                distribuido += d.fieldByName(QStringLiteral("Valor")).asFloat();
        }
        // In whole units 999.60 and 1000.40 agree, while 1000.40 and 1000.60 do not, as they round
        // to 1000 and 1001. Otherwise the formatted texts are compared instead of the raw doubles,
        // and the refusal shows both amounts.
        if (geracao.somasEmUnidades) {
            if (unidades(distribuido) != unidades(itens))
                recusa(QString(), S("Valor da Distribuição Financeira não confere com os itens da nota. Item:")
                                      + textoPadrao(produto), ui::MsgType::Warning, QString());
        } else if (textoPadrao(distribuido) != textoPadrao(itens))
            throw Exception(nNF + S(" - Valor da Distribuição Financeira ") + textoPadrao(distribuido)
                            + S(" não confere com os itens da nota. Item:") + textoPadrao(produto) + S(" = ")
                            + textoPadrao(itens));
    }
}

// Step 17: to the cent, halves to even.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::validaTitulos()
{
    db::MemTable& t = *RxMTitulos;
    // An invoice without titles passes: there is nothing to compare, and a sum of zero against the
    // total would refuse it.
    if (!t.active() || t.isEmpty())
        return;
    double soma = 0;
    for (int r = 0; r < t.recordCount(); ++r)
        soma += t.valueAt(r, t.fieldByName(QStringLiteral("Valor")).index()).toDouble();
    // The three comparisons exclude one another and this one comes first: a generation that checks
    // against the items ignores somasEmUnidades here.
    if (geracao.titulosContraItens) {
        // The items' values, not the document total; both to the cent, so
        // titles of 100.10 and 200.20 meet an item of 300.30.
        db::MemTable& i = *RxMemoryData;
        double itens = 0;
        for (int r = 0; r < i.recordCount(); ++r)
            itens += i.valueAt(r, i.fieldByName(QStringLiteral("ProdutoValor")).index()).toDouble();
        if (ArredondaDecimal(soma, 2) != ArredondaDecimal(itens, 2))
            recusa(QString(), S("Valor dos Títulos não confere com os itens da nota."), ui::MsgType::Information,
                   S("Informação"));
    } else if (geracao.somasEmUnidades) {
        // The other side is the document total, parsed from its text, and not the sum of the item
        // rows.
        if (unidades(soma) != unidades(valorTexto(ValorTotal)))
            recusa(QString(), nNF + S(" - Valor dos Títulos não confere com os itens da nota."), ui::MsgType::Information,
                   S("Informação"));
    } else if (ArredondaDecimal(soma, 2) != ArredondaDecimal(valorTexto(ValorTotal), 2))
        throw Exception(S("Valor dos Títulos não confere com os itens da nota."));
}

// Steps 18-19.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::validaEmitente(bool devolucao)
{
    // Turns the issuer's entity into the code the header needs: a supplier for an ordinary
    // invoice, a customer for a return. It has to run before gravaCabecalho, which writes one of
    // the two codes and leaves the other null.
    db::Params p;
    p.add(QStringLiteral("ID_ENTIDADE")).setAsFloat(IdEntidade);
    // Cleared before the lookup, so that a customer found in an earlier attempt cannot reach the
    // header of this one.
    codigoClienteDevolucao = 0;
    if (!devolucao) {
        // An entity may have several supplier records; the ordering makes the lowest code the one
        // taken, so repeated saves agree.
        const QVariant f = db::firstValue(QStringLiteral("SELECT /*PRG 1766*/ CODIGO_FORNECEDOR FROM KORVA_MAT.FORNECEDOR"
                                                  " WHERE ID_ENTIDADE = :ID_ENTIDADE ORDER BY CODIGO_FORNECEDOR"),
                                   p);
        if (f.isNull()) {
            // Reset before the refusal, so that the code of an earlier supplier does not stay
            // behind.
            codFornec = 0;
            if (geracao.recusaEmCaixa)
                recusa(QString(), comDocumento() + S("Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor."),
                       ui::MsgType::Information, S("Informação"));
            throw Exception(nNF + S(" - Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor."));
        }
        codFornec = codigo_fornecedor = f.toDouble();
    } else {
        const QVariant c = db::firstValue(QStringLiteral("SELECT /*PRG 1766*/ CODIGO_CLIENTE FROM KORVA_FIN.CLIENTE"
                                                  " WHERE ID_ENTIDADE = :ID_ENTIDADE ORDER BY CODIGO_CLIENTE"),
                                   p);
        if (c.isNull()) {
            if (geracao.recusaEmCaixa)
                recusa(QString(), comDocumento() + S("Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente."),
                       ui::MsgType::Information, S("Informação"));
            throw Exception(nNF + S(" - Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente."));
        }
        codigoClienteDevolucao = c.toDouble();
    }
    // Tested after the lookup and for suppliers and customers alike; the wording names the
    // supplier in both cases. Generations that refuse in a box are served here, the others by the
    // exception below.
    if (EntidadeAtiva(IdEntidade) == 0 && geracao.recusaEmCaixa)
        recusa(QString(), S("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
               ui::MsgType::Error, QString());
    if (EntidadeAtiva(IdEntidade) == 0)
        throw Exception(nNF + S(" - Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro "
                                "de Entidades!"));
}

QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::comDocumento() const
{
    // With nNF 4521 the prefix is "4521 - "; generations whose boxes leave the document out get an
    // empty text, so callers can prepend the result without a test.
    return geracao.caixaSemDocumento ? QString() : nNF + QStringLiteral(" - ");
}

// Steps 1-10 of the oldest generation: its checks, all before the
// transaction, each a box and the silent cancel.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::validaGravacaoAntiga()
{
    // 1.
    geraCustoMedio = false;
    // A zero leaves the category chosen earlier as it is; the checks that follow refuse the save
    // in that case anyway.
    if (edt_CategoriaEntrada->Value() != 0)
        setSeqCategoriaEntrada(edt_CategoriaEntrada->Value());
    // 2.-4.
    validaAntesDaGravacao();
    // 5.
    db::MemTable& t = *RxMemoryData;
    // A row still being edited is posted first, so that the checks below and the later merge read
    // what the user typed.
    if (t.active() && t.state() != db::DatasetState::Browse)
        t.post();
    // 6. Field by field: the first field empty in any row refuses; no CFOP rule.
    for (const auto& c : kCamposPara) {
        // With an empty CFOP in the first row and an empty product in the fifth, this loop names
        // the product, whereas validaItens, going row by row, would name the CFOP. Grouped rows
        // are not exempt here.
        const int campo = t.fieldByName(QLatin1String(c[0])).index();
        for (int r = 0; r < t.recordCount(); ++r)
            if (t.valueAt(r, campo).toString().trimmed().isEmpty())
                recusa(QString(), S("Existe campo Para ") + S(c[1]) + S(" que deve ser informado."),
                       ui::MsgType::Information, &c == &kCamposPara[0] ? S("informação") : S("Informação"));
    }
    // 7.
    validaTitulos();
    // 8.-9. From the issuer's entity found at loading, so a repeated save finds it again.
    validaEmitente(campoCategoria(*q_CategoriaEntrada, "DEVOLUCAO") == 1);
}

// Steps 11-24 of the oldest generation: one transaction writes the invoice
// open; the success boxes only once it is committed.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaGeracaoAntiga()
{
    db::Session& s = sessao();
    // Copied before the transaction because a rollback restores the database but not a table in
    // memory; the catch puts these rows back.
    const std::vector<std::vector<QVariant>> distribuicao = copiaLinhas(*RxMDistribuicaoCusto);
    SequencialNotaEntrada = 0;
    vParametroCteGravado = false;
    bool direta = false;
    // A transaction that is already open is joined instead of starting a second one. A failure
    // then rolls back everything in it, including work done before this method.
    try {
        // 11.
        if (!s.inTransaction())
            s.startTransaction();
        const bool devolucao = campoCategoria(*q_CategoriaEntrada, "DEVOLUCAO") == 1;
        const bool complemento = campoCategoria(*q_CategoriaEntrada, "NOTA_COMPLEMENTO") == 1;
        recusaChaveDuplicada();
        // 12.-14.
        SequencialNotaEntrada = ProximoSequencial(QStringLiteral("KORVA_MAT.SQ_NOTA_ENTRADA"));
        // The header goes in ahead of the rows that carry its SEQUENCIAL_NOTA_ENTRADA, and after
        // the duplicate check, whose lock is then held until the commit.
        gravaCabecalho(devolucao);
        verificaOrdemCompraDireta();
        // For a return validaEmitente looks up a customer and assigns no supplier code; with no
        // supplier known there is nothing to link the materials to.
        if (codFornec > 0)
            gravaMateriaisFornecedor();
        // 15.-17.
        double ultimoAlmoxarifado = 0;
        // Fills RxMemoryDataAux, which gravaItens then writes, and hands back the last warehouse
        // met, which gravaDistribuicao uses for rows without one. The order of these calls
        // therefore matters.
        agrupaItens(devolucao, complemento, ultimoAlmoxarifado);
        gravaConversoesEDePara();
        gravaItens();
        direta = buscaEmpenhoItensAgrupados();
        gravaDistribuicao(ultimoAlmoxarifado);
        // 18.
        {
            // The database function receives only the invoice's number, so it has to run after the
            // items are inserted, on the same session, where the uncommitted rows are visible.
            db::Params p;
            p.add(QStringLiteral("NOTA")).setAsFloat(SequencialNotaEntrada);
            s.exec(QStringLiteral("SELECT /*PRG 1766*/ korva_mat.pkg_tributacao_entrada__gera_tributacao_item("
                                  "CAST(:NOTA AS numeric))"),
                   p);
        }
        // 19.-21.
        gravaOrdensCompra();
        gravaTitulos();
        gravaDocumentosRelacionados(SequencialNotaEntrada);
        // 23.-24. The whole XML and the unit costs in the same transaction.
        gravaNotaAberta();
    } catch (...) {
        // The commit is the last act of gravaNotaAberta, so a failure before it finds the
        // transaction still open; the test avoids a rollback when none was started.
        if (s.inTransaction())
            s.rollback();
        restauraLinhas(*RxMDistribuicaoCusto, distribuicao);
        throw;
    }
    // From here on the invoice is committed and the code is outside the try: an error in the move
    // or the boxes undoes nothing and does not restore the distribution.
    if (contextoDialogo.moverXML)
        contextoDialogo.moverXML();
    // 22.
    ui::Dialogs& dlg = ui::Dialogs::instance();
    dlg.message(S("Dados Importados com sucesso."), ui::MsgType::Information, ui::Ok, S("Informação"));
    if (direta)
        dlg.message(S("No documento importado existem itens de aplicação direta.\rAntes de fechar esta nota de entrada "
                      "deverá ser informado a distribuição de custos do item."),
                    ui::MsgType::Information, ui::Ok, S("Importação XML"));
    // 23.
    if (contextoDialogo.limpaChave)
        contextoDialogo.limpaChave();
    close();
}

// The import dialog's duplicate check again, under a lock on company and
// key held to the commit: of two saves of one key the second waits and is
// refused with the dialog's text.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::recusaChaveDuplicada()
{
    // The prefix is removed exactly as gravaCabecalho does when storing the key, so "NFe35..." is
    // looked up as "35...". Without that the comparison would never match.
    const QString chave = QString(ChaveAcessoNFe).remove(QStringLiteral("NFe"));
    // A document without an access key has nothing to be compared by and skips both the lock and
    // the check.
    if (chave.trimmed().isEmpty())
        return;
    db::Params p;
    p.add(QStringLiteral("EMPRESA")).setAsFloat(CodigoEmpresa);
    p.add(QStringLiteral("CHAVE"), db::DataType::String).setAsString(chave);
    // The lock belongs to the transaction and is released at its commit or rollback, so one must
    // already be open. Its number is a hash: two different keys may occasionally share it, which
    // only makes one save wait for the other.
    sessao().exec(QStringLiteral("SELECT /*PRG 1766*/ pg_advisory_xact_lock(hashtext(concat('nota_entrada_chave/',"
                                 " CAST(:EMPRESA AS numeric), '/', CAST(:CHAVE AS varchar))))"),
                  p);
    // The search runs after the lock and on the same session. Before the lock, two saves could
    // both find nothing and both go on to insert.
    db::Query n(nullptr, &sessao());
    n.setSql(xml_import::SqlNotaDaChave());
    n.paramByName(QStringLiteral("EMPRESA")).setAsFloat(CodigoEmpresa);
    n.paramByName(QStringLiteral("CHAVE")).setAsString(chave);
    n.open();
    if (!n.isEmpty())
        throw Exception(S("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\rDocumento: ")
                        + n.fieldByName(QStringLiteral("NOTA_ENTRADA")).asString() + QStringLiteral("\r")
                        + QStringLiteral("Data de Entrada: ")
                        + n.fieldByName(QStringLiteral("DATA_ENTRADA")).asDateTime().date().toString(
                            QStringLiteral("dd/MM/yyyy")));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::B_GravaClick(QObject* Sender)
{
    const bool automatica = ImportacaoNotaEntrada::atual().vImportacaoAutomatica;
    ui::Dialogs& dlg = ui::Dialogs::instance();
    // 1.
    geraCustoMedio = false;
    if (edt_CategoriaEntrada->Value() != 0)
        setSeqCategoriaEntrada(edt_CategoriaEntrada->Value());
    // 2.-10.
    validaAntesDaGravacao();

    db::Session& s = sessao();
    // A failed save gives the distribution back as the user left it.
    const std::vector<std::vector<QVariant>> distribuicao = copiaLinhas(*RxMDistribuicaoCusto);
    // Tells the catch which side of the commit a failure fell on: before it the distribution is
    // restored, after it the invoice exists and the rows stay as they are.
    bool gravada = false;
    SequencialNotaEntrada = 0;
    vParametroCteGravado = false;
    try {
        // 11.-12.
        if (!s.inTransaction())
            s.startTransaction();
        for (db::MemTable* t : {RxMemoryData, RxMDistribuicaoCusto})
            if (t->active() && t->state() != db::DatasetState::Browse)
                t->post();
        const bool devolucao = campoCategoria(*q_CategoriaEntrada, "DEVOLUCAO") == 1;
        const bool complemento = campoCategoria(*q_CategoriaEntrada, "NOTA_COMPLEMENTO") == 1;
        // 13.-19.
        validaItens();
        buscaEmpenhoItensOrdemCompra();
        // Rows added here have to be in the distribution before copiaDistribuicao runs, since the
        // check that follows reads only the copy.
        if (!geracao.notaFicaAberta) {
            incluiDistribuicaoReduvIzo();
            incluiDistribuicaoFrete();
        }
        copiaDistribuicao();
        validaDistribuicaoAplicacaoDireta();
        validaTitulos();
        validaEmitente(devolucao);
        // Comes after the validations, so a save they refuse never takes the lock, and before the
        // header, so the key is already reserved when the row is written.
        recusaChaveDuplicada();
        // 20.-21.
        SequencialNotaEntrada = ProximoSequencial(QStringLiteral("KORVA_MAT.SQ_NOTA_ENTRADA"));
        gravaCabecalho(devolucao);
        // 22.-25.
        verificaOrdemCompraDireta();
        gravaOrdensCompraAnimais();
        gravaBoletinsOcorrencia();
        gravaMateriaisFornecedor();
        // 26.-29.
        double ultimoAlmoxarifado = 0;
        // Merges the document's rows in memory; gravaItens writes the result and gravaDistribuicao
        // uses the last warehouse found here. The three must stay in this order.
        agrupaItens(devolucao, complemento, ultimoAlmoxarifado);
        gravaConversoesEDePara();
        gravaItens();
        gravaDistribuicao(ultimoAlmoxarifado);
        // 30.-33.
        gravaOrdensCompra();
        gravaTitulos();
        gravaDocumentosRelacionados(SequencialNotaEntrada);
        {
            db::Params p;
            p.add(QStringLiteral("NOTA")).setAsFloat(SequencialNotaEntrada);
            s.exec(QStringLiteral("SELECT /*PRG 1766*/ korva_pcp.pkg_ordem_transferencia__atualiza_qtde_cx_nota_entrada("
                                  "p_sequencial_nota_entrada => CAST(:NOTA AS numeric))"),
                   p);
        }
        // gravaNotaAberta commits, and only then is gravada set. If entregaNotaAberta fails
        // afterwards, the catch rethrows that error as it is instead of reporting that the import
        // was not carried out.
        if (geracao.notaFicaAberta) {
            gravaNotaAberta();
            gravada = true;
            entregaNotaAberta();
            return;
        }
        // 34.
        vNotaComInconsistencia = false;
        // The flag for the imported invoice is set ahead of the commit, so it already holds when
        // the list closes the invoice below.
        vNotaImportadaXML = true;
        if (s.inTransaction())
            s.commit();
        gravada = true;
        // 35.
        const bool comLista = bool(contextoLista.fechaNotaImportada);
        // Runs after the commit, so a failing close cannot undo the import; it only sets
        // vNotaComInconsistencia, which is read next.
        if (comLista)
            fechaNotaImportada(Sender);
        // 36.
        if (!automatica) {
            if (vNotaComInconsistencia)
                dlg.message(S("Documento ") + NumeroNota + S(" - Importado com inconsistências!"), ui::MsgType::Warning,
                            ui::Ok, S("Atenção"));
            else
                dlg.message(S("Documento ") + NumeroNota + S(" - Dados Importados com sucesso."),
                            ui::MsgType::Information, ui::Ok, S("Informação"));
        } else if (vNotaComInconsistencia) {
            throw Exception(S("Multi CTe importado com inconsistências"));
        }
        // 37. An unattended run opens nothing.
        if (comLista && !automatica && contextoLista.abreNota)
            contextoLista.abreNota(SequencialNotaEntrada);
        // Closes only if the global pointer still refers to this screen, as the callbacks above
        // may have changed it; an unattended run leaves closing to its caller.
        if (F_Nota_Entrada_DE_PARA_Produtos_V3_Novo == this && !automatica)
            close();
    } catch (...) {
        // Kept before any cleanup, so that both the rethrow and the text below refer to the
        // original failure.
        const std::exception_ptr e = std::current_exception();
        if (s.inTransaction())
            s.rollback();
        if (!gravada)
            restauraLinhas(*RxMDistribuicaoCusto, distribuicao);
        // The panel is created only when fechaNotaImportada or the waiting display needs it, so an
        // early failure finds the pointer null.
        if (pnlGerandoNota)
            pnlGerandoNota->hide();
        // The older screens name the silent cancel as it is raised.
        if (geracao.notaFicaAberta && gravada)
            std::rethrow_exception(e);
        if (geracao.notaFicaAberta)
            throw Exception(S("Importação não realizada!\r\r") + ui::exceptionText(e));
        // A silent cancel has no text of its own to show, so one is supplied. For invoice 123 the
        // user reads "Erro ao importar nota 123 - Operação cancelada."
        const QString texto = ui::isSilentAbort(e) ? S("Operação cancelada.") : ui::exceptionText(e);
        throw Exception(S("Erro ao importar nota ") + NumeroNota + S(" - ") + texto);
    }
}

// Step 35: the new invoice closed in import mode, in the list's query and
// the detail; a failing close is only recorded.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::fechaNotaImportada(QObject*)
{
    const bool automatica = ImportacaoNotaEntrada::atual().vImportacaoAutomatica;
    // Created on first use and kept for later saves. Its parent is this screen, so Qt destroys it
    // along with the screen.
    if (!pnlGerandoNota) {
        pnlGerandoNota = new QLabel(S("Aguarde, criando nota!"), this);
        pnlGerandoNota->setObjectName(QStringLiteral("pnlGerandoNota"));
        pnlGerandoNota->setAlignment(Qt::AlignCenter);
        pnlGerandoNota->setFrameShape(QFrame::Panel);
        pnlGerandoNota->setAutoFillBackground(true);
        pnlGerandoNota->resize(260, 60);
        pnlGerandoNota->hide();
    }
    if (!automatica) {
        // Centred anew each time, because the window may have been resized: in a window 800 wide
        // the panel of 260 starts at 400 - 130 = 270.
        pnlGerandoNota->move(width() / 2 - pnlGerandoNota->width() / 2, height() / 2 - pnlGerandoNota->height() / 2);
        pnlGerandoNota->show();
        pnlGerandoNota->raise();
        // Painted at once, since the work below keeps the event loop busy and an ordinary update
        // would not appear until it was over.
        pnlGerandoNota->repaint();
    }
    try {
        // The XML is stored before the close is attempted, so it is kept even when the close
        // fails. If storing it fails, the close is not tried at all.
        gravaArquivoXML(SequencialNotaEntrada);
        contextoLista.fechaNotaImportada(SequencialNotaEntrada);
    } catch (...) {
        // Nothing is rethrown: the invoice is already committed, and the caller turns the flag
        // into a warning or, in an unattended run, an exception.
        vNotaComInconsistencia = true;
    }
    pnlGerandoNota->hide();
}

// The whole document: a text of any length is stored (a limit would drop
// nearly every real document).
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaArquivoXML(double SequencialNotaEntrada)
{
    db::Params p;
    // The text is bound as a parameter, so quotes in the XML need no escaping. The update joins
    // whatever transaction is open: gravaNotaAberta calls this before its commit,
    // fechaNotaImportada after the save's own.
    p.add(QStringLiteral("XML"), db::DataType::String).setAsString(XMLDocument1.texto);
    p.add(QStringLiteral("NOTA")).setAsFloat(SequencialNotaEntrada);
    sessao().exec(QStringLiteral("UPDATE /*PRG 1766*/ KORVA_MAT.NOTA_ENTRADA SET ARQUIVO_XML = :XML"
                                 " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                  p);
}

} // namespace korva
