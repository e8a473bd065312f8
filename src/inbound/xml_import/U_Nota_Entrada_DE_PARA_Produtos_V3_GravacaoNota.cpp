// The save's writing of the invoice itself: the cost rows completed in
// memory, the header, the document's rows merged into items, each item with
// the credit decision per tax, and the cost-distribution rows.
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_ICMS.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "db/Session.h"
#include "inbound/detail/itens/ImportacaoNotaEntrada.h"
#include "inbound/xml_import/GravacaoXmlApoio.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QDate>

namespace korva {

using namespace xml_import::gravacao;

namespace {

// An empty edit or a bare mask does not parse and gives an invalid date; the dates the header
// requires were already checked by validaAntesDaGravacao.
QDate diaDe(const ui::Edit* e) { return QDate::fromString(e->text().trimmed(), QStringLiteral("dd/MM/yyyy")); }

// A situation code left-padded with zeros to three characters.
QString tresDigitos(const QString& c) { return c.rightJustified(3, QLatin1Char('0')); }

// An empty code is stored as NULL and not as an empty string, because poe clears the parameter for
// an invalid variant.
QVariant textoOuNulo(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }

// Adds one column's value to the parameters from which insercao later builds the statement, so
// each name should be added once per row. The default type is Float; text and dates have to pass
// their own.
void poe(db::Params& p, const char* nome, const QVariant& v, db::DataType tipo = db::DataType::Float)
{
    db::Param& x = p.add(QLatin1String(nome), tipo);
    if (v.isNull() || !v.isValid())
        x.clear();
    else
        x.setValue(v);
    // Set again after the value, so the declared type holds whatever clear or setValue did to it;
    // a NULL is then still sent with its column's type.
    x.setDataType(tipo);
}

// One INSERT of the named columns, each bound to the parameter of its name.
QString insercao(const char* tabela, const db::Params& p)
{
    // The parameter list is the only source of the columns: A and B give "(A, B) VALUES (:A, :B)".
    // The names go into the SQL as they are, so they must be constants of the code and never
    // input.
    QStringList colunas, valores;
    for (const db::Param& x : p) {
        colunas << x.name();
        valores << QLatin1Char(':') + x.name();
    }
    return QStringLiteral("INSERT /*PRG 1766*/ INTO %1 (%2) VALUES (%3)")
        .arg(QLatin1String(tabela), colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
}

// The merged item's fields that are summed.
const char* const kSomados[] = {"BaseCalculoIcmsST", "ValorIcmsST", "BaseCalculoIPI", "ValorIPI", "BaseCalculoPIS",
                                "BaseCalculoCofins", "ValorPIS", "ValorCofins", "BaseCalculoIcms", "ValorIcms",
                                "DescontoItem", "DespesasAcessorias", "BASE_CALCULO_ICMS_ST_RETIDO",
                                "VALOR_ICMS_ST_RETIDO"};
// The order matters: agrupaItens keeps the rates in an array in parallel with this list and reads
// position 1 as PIS and position 2 as Cofins.
const char* const kAliquotas[] = {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"};

} // namespace

// ---- step 14 ----

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::incluiDistribuicaoReduvIzo()
{
    // Adds a distribution row only in an unattended import; a user at the screen fills in the
    // distribution by hand. The empty test also keeps front() below off an empty list.
    if (!ImportacaoNotaEntrada::atual().vImportacaoAutomatica || RxMemoryData->isEmpty())
        return;
    db::MemTable& t = *RxMemoryData;
    db::MemTable& d = *RxMDistribuicaoCusto;
    // The row is tied to the first item in processing order and takes its product, warehouse and
    // value from there.
    t.setRecNo(ordemItens(t, true).front());
    d.append();
    d.fieldByName(QStringLiteral("id_item")).setValue(t.fieldByName(QStringLiteral("id_item")).value());
    d.fieldByName(QStringLiteral("ProdutoPara")).setAsString(t.fieldByName(QStringLiteral("ProdutoPara")).asString());
    d.fieldByName(QStringLiteral("CodigoAlmoxarifado")).setValue(t.fieldByName(QStringLiteral("CodigoAlmoxarifado")).value());
    d.fieldByName(QStringLiteral("CodigoContaContabil")).setAsFloat(ReduvIzo_CONTA);
    d.fieldByName(QStringLiteral("ContaContabil")).setAsString(ReduvIzo_DESCR_CONTA_CONTABIL_MC);
    // A missing cost object stays null, which gravaDistribuicao stores as NULL. The fixed format
    // matters: the default one would turn 1234567 into "1.23457e+06".
    if (ReduvIzo_OBJETO_CUSTO > 0)
        d.fieldByName(QStringLiteral("CodigoObjetoCusto")).setAsString(QString::number(ReduvIzo_OBJETO_CUSTO, 'f', 0));
    d.fieldByName(QStringLiteral("ObjetoCusto")).setAsString(ReduvIzo_DESCR_OBJETO_CUSTO_MC);
    d.fieldByName(QStringLiteral("Valor")).setAsFloat(ArredondaDecimal(t.fieldByName(QStringLiteral("ProdutoValor")).asFloat(), 2));
    d.post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::incluiDistribuicaoFrete()
{
    // For a freight category one row carries the net value of the whole document, tied to the
    // first item. Lines of 100.25 and 50.25 give a single row of 150.50.
    if (campoCategoria(*q_CategoriaEntrada, "FRETE") != 1 || RxMemoryData->isEmpty())
        return;
    db::MemTable& t = *RxMemoryData;
    db::MemTable& d = *RxMDistribuicaoCusto;
    double soma = 0;
    for (int r = 0; r < t.recordCount(); ++r)
        soma += t.valueAt(r, t.fieldByName(QStringLiteral("ProdutoValorLiquido")).index()).toDouble();
    t.setRecNo(ordemItens(t, true).front());
    d.append();
    d.fieldByName(QStringLiteral("id_item")).setValue(t.fieldByName(QStringLiteral("id_item")).value());
    d.fieldByName(QStringLiteral("ProdutoPara")).setAsString(t.fieldByName(QStringLiteral("ProdutoPara")).asString());
    d.fieldByName(QStringLiteral("CodigoAlmoxarifado")).setValue(t.fieldByName(QStringLiteral("CodigoAlmoxarifado")).value());
    d.fieldByName(QStringLiteral("CodigoContaContabil")).setAsFloat(campoCategoria(*q_CategoriaEntrada, "EMPENHO_FRETE"));
    const db::Field* objeto = q_CategoriaEntrada->findField(QStringLiteral("OBJETO_CUSTO_FRETE"));
    // The column may be absent from the query or null; in both cases the row goes without a cost
    // object.
    if (objeto && !objeto->isNull())
        d.fieldByName(QStringLiteral("CodigoObjetoCusto")).setAsString(QString::number(objeto->asFloat(), 'f', 0));
    // Rounded once, after the sum, so the cents lost by rounding each line do not add up.
    d.fieldByName(QStringLiteral("Valor")).setAsFloat(ArredondaDecimal(soma, 2));
    d.post();
}

// Step 15.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::copiaDistribuicao()
{
    // Rebuilds the copy that validaDistribuicaoAplicacaoDireta reads. It is emptied first, since a
    // second attempt at saving would otherwise count each row twice.
    db::MemTable& d = *RxMDistribuicaoCusto;
    db::MemTable& a = *RxMDistribuicaoCustoAux;
    a.close();
    a.open();
    d.disableControls();
    for (int r = 1; r <= d.recordCount(); ++r) {
        d.setRecNo(r);
        a.append();
        for (const char* c : {"id_item", "ProdutoPara", "CodigoAlmoxarifado", "CodigoContaContabil", "Valor"})
            a.fieldByName(QLatin1String(c)).setValue(d.fieldByName(QLatin1String(c)).value());
        // A null cost object is skipped, so the field in the copy keeps the empty state of a new
        // row.
        if (!d.fieldByName(QStringLiteral("CodigoObjetoCusto")).isNull())
            a.fieldByName(QStringLiteral("CodigoObjetoCusto")).setValue(d.fieldByName(QStringLiteral("CodigoObjetoCusto")).value());
        a.post();
    }
    d.enableControls();
}

// ---- steps 20-21: the header ----

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaCabecalho(bool devolucao)
{
    // Writes the invoice's header under the number already drawn into SequencialNotaEntrada. It
    // relies on validaEmitente for the supplier or customer code and on the earlier checks for
    // valid dates.
    const bool cte = vEspecieXML == QLatin1String("CTe");
    const bool servicos = vCategoriaServico == 1;
    // The kind may arrive as a model code or as a name: "55" and "NFe" both give NFe, "57" and
    // "CTe" both give CTe, and anything else is stored as NF.
    QString especie = QStringLiteral("NF");
    if (Especie == QLatin1String("55") || Especie == QLatin1String("NFe"))
        especie = QStringLiteral("NFe");
    else if (Especie == QLatin1String("57") || Especie == QLatin1String("CTe"))
        especie = QStringLiteral("CTe");
    // The document model of the code, and the company's connection data for
    // the energy and communication models.
    db::Params m;
    // The register is searched by the kind as it arrived, not by the normalised one. When no model
    // matches, its id is stored as NULL and the connection fields stay empty.
    m.add(QStringLiteral("CODIGO"), db::DataType::String).setAsString(Especie);
    db::Query modelo(nullptr, &sessao());
    modelo.setSql(QStringLiteral("SELECT /*PRG 1766*/ CODIGO_MODELO_DOCUMENTO, MODELO FROM KORVA_FIS.MODELO_DOCUMENTO_EFD"
                                 " WHERE MODELO = :CODIGO ORDER BY CODIGO_MODELO_DOCUMENTO LIMIT 1"));
    modelo.params().assignValues(m);
    modelo.open();
    const QVariant idModelo = modelo.isEmpty() ? QVariant() : modelo.fieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO")).value();
    const QString codigoModelo = modelo.isEmpty() ? QString() : modelo.fieldByName(QStringLiteral("MODELO")).asString();
    const bool ligacao = codigoModelo == QLatin1String("06") || codigoModelo == QLatin1String("28")
                         || codigoModelo == QLatin1String("29");
    // Gives null when the parameters query is closed or empty, so a missing configuration leaves
    // the column NULL instead of failing the save.
    auto parametro = [this](const char* c) -> QVariant {
        if (!Q_ParametrosMateriais->active() || Q_ParametrosMateriais->isEmpty())
            return {};
        return Q_ParametrosMateriais->fieldByName(QLatin1String(c)).value();
    };
    // Translates a municipality's IBGE code into the register's own key. A blank code is not
    // looked up, and one without a match also ends as NULL.
    auto cidade = [](const QString& ibge) -> QVariant {
        if (ibge.trimmed().isEmpty())
            return {};
        db::Params p;
        p.add(QStringLiteral("IBGE")).setAsFloat(TextoParaValor(ibge, 0));
        // The city register's key is CODIGO_CIDADE; its IBGE code is text, compared as a number.
        return db::firstValue(QStringLiteral("SELECT /*PRG 1766*/ CODIGO_CIDADE FROM KORVA_FIN.CIDADE"
                                      " WHERE CAST(NULLIF(KORVA.SO_NUMERO(CODIGO_MUNICIPIO_IBGE), '') AS numeric) = :IBGE"
                                      " ORDER BY CODIGO_CIDADE LIMIT 1"),
                       p);
    };
    const QDate entrada = diaDe(edt_Data);
    const QString modFrete = m_documento.inf().texto("transp/modFrete");

    db::Params p;
    poe(p, "SEQUENCIAL_NOTA_ENTRADA", SequencialNotaEntrada);
    // Exactly one of the two codes is filled: the customer for a return, the supplier otherwise.
    poe(p, "CODIGO_FORNECEDOR", devolucao ? QVariant() : QVariant(codFornec));
    poe(p, "CODIGO_CLIENTE", devolucao ? QVariant(codigoClienteDevolucao) : QVariant());
    poe(p, "CODIGO_EMPRESA", CodigoEmpresa);
    poe(p, "NOTA_ENTRADA", valorTexto(NumeroNota));
    poe(p, "SERIE", Serie, db::DataType::String);
    poe(p, "ESPECIE", especie, db::DataType::String);
    // A date-time built from a valid date and an empty time stands at midnight, so the column
    // carries the day alone.
    poe(p, "DATA_EMISSAO", QDateTime(diaDe(edt_DataEmi), QTime()), db::DataType::DateTime);
    poe(p, "DATA_ENTRADA", QDateTime(entrada, QTime()), db::DataType::DateTime);
    poe(p, "DESPESAS_ACESSORIAS", valorTexto(DespesasAcessorias));
    poe(p, "VALOR_TOTAL", valorTexto(ValorTotal));
    poe(p, "DESCONTOS", valorTexto(Descontos));
    // Decides whether the amount counts as goods or as service. For a CT-e worth 500 outside a
    // service category, the first branch writes 0 for goods and 500 for service; the second writes
    // the product total as goods and 0 as service.
    if (geracao.servicoPelaEspecie) {
        poe(p, "TOTAL_PRODUTOS", cte ? 0.0 : valorTexto(TotalProdutos));
        poe(p, "VALOR_SERVICO", cte ? valorTexto(valorServico) : 0.0);
    } else {
        poe(p, "TOTAL_PRODUTOS", servicos ? 0.0 : valorTexto(TotalProdutos));
        poe(p, "VALOR_SERVICO", servicos ? (cte ? valorTexto(valorServico) : valorTexto(TotalProdutos)) : 0.0);
    }
    poe(p, "SENHA", ProximoSequencial(QStringLiteral("KORVA_MAT.SQ_SENHA_NOTA")));
    poe(p, "CONFERIDA", QStringLiteral("N"), db::DataType::String);
    poe(p, "VALOR_IPI", valorTexto(ValorIPINota));
    poe(p, "FRETE", valorTexto(ValorFrete));
    poe(p, "SITUACAO", QStringLiteral("A"), db::DataType::String);
    poe(p, "VALOR_TRANSFERIDO", 0);
    poe(p, "SEQUENCIAL_CATEGORIA", SeqCategoriaEntrada().toDouble());
    poe(p, "USUARIO", UsuarioBanco(), db::DataType::String);
    // C is written for a CT-e or when the XML's modFrete is 0; any other value, a missing tag
    // included, gives F.
    poe(p, "TIPO_FRETE", cte || modFrete == QLatin1String("0") ? QStringLiteral("C") : QStringLiteral("F"),
        db::DataType::String);
    poe(p, "PESO_BRUTO", valorTexto(PesoBruto));
    poe(p, "PESO_LIQUIDO", valorTexto(PesoLiquido));
    poe(p, "ESPECIE_VOLUMES", EspVol, db::DataType::String);
    poe(p, "DATA_LIVRO", QDateTime(entrada, QTime()), db::DataType::DateTime);
    poe(p, "SUBSTITUICAO_ICMS", valorTexto(SubstituicaoICMS));
    poe(p, "ORIGEM", QStringLiteral("M"), db::DataType::String);
    poe(p, "UF", UF, db::DataType::String);
    poe(p, "COMPLEMENTO", 0);
    poe(p, "IMPRESSAO_BASE_ICMS", 0);
    poe(p, "PLACA_VEICULO", PlacaTransporte, db::DataType::String);
    poe(p, "CODIGO_INDICE", 1);
    poe(p, "NECESSITA_AJUSTE_MANUAL", 0);
    // Stored without the prefix, the form in which recusaChaveDuplicada searches for it.
    poe(p, "CHAVE_ACESSO_NFE", QString(ChaveAcessoNFe).remove(QStringLiteral("NFe")), db::DataType::String);
    poe(p, "UF_PLACA", UFTransportadora, db::DataType::String);
    poe(p, "ACERTO_PESSOA_JURIDICA", 0);
    poe(p, "VALOR_IMPOSTO_IMPORTACAO", 0);
    poe(p, "ID_MODELO_DOCUMENTO_EFD", idModelo);
    poe(p, "IMPORTADA", 1);
    // Only models 06, 28 and 29 carry connection data; the others store NULL in both columns.
    poe(p, "TIPO_LIGACAO", ligacao ? parametro("CODIGO_TIPO_LIGACAO") : QVariant(), db::DataType::String);
    poe(p, "GRUPO_TENSAO", ligacao ? parametro("CODIGO_GRUPO_TENSAO") : QVariant(), db::DataType::String);
    // When the generation has no freight data these columns are left out of the statement
    // altogether, so the table's own defaults apply instead of an explicit NULL.
    if (!geracao.cabecalhoSemFrete) {
        poe(p, "ORIGEM_FRETE", cidade(cMunicipioOrigem));
        poe(p, "DESTINO_FRETE", cidade(cMunicipioDestino));
        poe(p, "ID_MODALIDADE_TRANSPORTE", vIdModalidadeTransporte >= 1 ? QVariant(vIdModalidadeTransporte) : QVariant());
        // The contract and its due date are written only when the category asks for a contract,
        // even if the edits still hold something.
        poe(p, "ID_CONTRATO", contrato_despesa == 1 ? QVariant(TextoParaValor(edtContrato->text(), 0)) : QVariant());
        poe(p, "VENCIMENTO_PARCELA",
            contrato_despesa == 1 && diaDe(edtDataVencimento).isValid() ? QVariant(QDateTime(diaDe(edtDataVencimento), QTime()))
                                                                        : QVariant(),
            db::DataType::DateTime);
    }
    // The statement is derived from p itself, so a column added above needs no second change here.
    sessao().exec(insercao("KORVA_MAT.NOTA_ENTRADA", p), p);
}

// ---- step 26: the document's rows merged into items ----

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::agrupaItens(bool devolucao, bool complemento, double& ultimoAlmoxarifado)
{
    // Merges rows of the document into RxMemoryDataAux, one row per item to be stored. The table
    // is rebuilt on each call, so a repeated save does not find the items of the previous attempt.
    db::MemTable& t = *RxMemoryData;
    db::MemTable& w = *RxMemoryDataAux;
    const bool cte = vEspecieXML == QLatin1String("CTe");
    const bool remessa = vRealizaApontamentoRetornoNotaRemessa == 1;
    w.close();
    w.open();
    btnVisualizaRegrasImpostos->setVisible(vImpostoEntradaAutomatico);
    // Rows of one item have to be adjacent in this order, because the inner loop ends at the first
    // different key; separated rows would become two items.
    const std::vector<int> ordem = ordemItens(t, true);
    auto f = [&t](const char* c) -> db::Field& { return t.fieldByName(QLatin1String(c)); };
    auto g = [&w](const char* c) -> db::Field& { return w.fieldByName(QLatin1String(c)); };
    // The key is the product together with the outbound note. Two rows of the same product that
    // return different notes stay separate items.
    auto chave = [&] {
        return std::make_pair(TextoParaValor(f("ProdutoPara").asString(), 0), f("SequencialNotaSaida").asFloat());
    };
    std::size_t i = 0;
    while (i < ordem.size()) {
        t.setRecNo(ordem[i]);
        const auto chaveItem = chave();
        // 1.-2.
        double valor = 0, quantidade = 0, convertida = 0;
        // Declared inside the loop so that each item starts from zero; nothing is carried over
        // from the previous one.
        double somas[std::size(kSomados)] = {};
        double aliquotas[std::size(kAliquotas)] = {};
        double reducao = 0, aliqStRetido = 0, aliqRedStRetido = 0;
        QVariant formatoUltimo;
        // Zero is tolerated for a complementary invoice, for a grouped row and, unless the
        // generation says otherwise, for a return. The test reads the row the cursor is on, the
        // first of its item.
        const bool semQuantidade = (!devolucao || geracao.quantidadeNaDevolucao) && !complemento
                                   && f("QuantidadeConvertida").asFloat() == 0 && !marcado(f("AgruparMaterial"));
        // The second condition is separate from those exceptions: a generation with
        // quantidadeVaziaRecusada refuses a quantity that was never filled in, even where zero
        // would be accepted.
        if (semQuantidade || (geracao.quantidadeVaziaRecusada && f("QuantidadeConvertida").isNull())) {
            const QString m = S("Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que "
                                "a quantidade esteja preenchida! Por Favor Verifique os itens!");
            if (geracao.recusaEmCaixa)
                recusa(m, comDocumento() + m, ui::MsgType::Information, S("Informação"));
            throw Exception(m);
        }
        // 3.
        w.append();
        // Taken from the item's first row. The converted quantity is only provisional here and is
        // replaced by the total once the rows have been read.
        for (const char* c : {"id_item", "ProdutoPara", "DescricaoProdutoPara", "FatorConversao", "QuantidadeConvertida",
                              "QuantidadeCompra", "AplicacaoDireta", "QtdeCxPc"})
            g(c).setValue(f(c).value());
        if (vImpostoEntradaAutomatico)
            for (const char* c : {"id_parametro_imp_ent_ICMS", "id_parametro_imp_ent_IPI", "id_parametro_imp_ent_PISCOFINS"})
                g(c).setValue(f(c).value());
        if (remessa)
            g("SequencialNotaSaida").setValue(f("SequencialNotaSaida").value());
        // A CT-e keeps the rates of the item's first row, so they are read before the loop; for
        // other documents the loop overwrites them and the last row's remain.
        if (cte)
            for (std::size_t k = 0; k < std::size(kAliquotas); ++k)
                aliquotas[k] = f(kAliquotas[k]).asFloat();
        // 4.
        const std::size_t primeira = i;
        // The first row always matches its own key, so at least one row is consumed and the outer
        // loop is sure to advance.
        while (i < ordem.size()) {
            t.setRecNo(ordem[i]);
            if (chave() != chaveItem)
                break;
            valor += f("ProdutoValor").asFloat();
            // Values are always added, but a grouped row replaces the quantity instead of adding
            // to it. Rows of 60 for 10 units and 40 for 5 give 100 / 15 = 6.67 each; with the
            // second row marked, 100 / 5 = 20.
            if (marcado(f("AgruparMaterial"))) {
                quantidade = f("ProdutoQtde").asFloat();
                convertida = f("QuantidadeConvertida").asFloat();
                // A grouped row overrides the warehouse only when it has one, so that an empty
                // field does not erase what an earlier row supplied. The units below follow the
                // same rule.
                if (f("CodigoAlmoxarifado").asFloat() > 0) {
                    g("CodigoAlmoxarifado").setValue(f("CodigoAlmoxarifado").value());
                    ultimoAlmoxarifado = f("CodigoAlmoxarifado").asFloat();
                }
                for (const char* c : {"UnidadeMedida", "UnidadeMaterial", "UnidadeEstoque"})
                    if (!f(c).asString().isEmpty())
                        g(c).setValue(f(c).value());
            } else {
                quantidade += f("ProdutoQtde").asFloat();
                convertida += f("QuantidadeConvertida").asFloat();
                // Depending on the generation, the codes come from the first row alone or are
                // overwritten by each row, so that the last one's remain. The warehouse handed
                // back to the caller follows the same choice.
                if (i == primeira || !geracao.codigosDaPrimeiraLinha) {
                    for (const char* c : {"CodigoAlmoxarifado", "UnidadeMedida", "UnidadeMaterial", "UnidadeEstoque",
                                          "CfopPara", "IcmsPara", "CofinsPara", "IpiPara"})
                        g(c).setValue(f(c).value());
                    ultimoAlmoxarifado = f("CodigoAlmoxarifado").asFloat();
                }
                g("ValorFrete").setValue(f("ValorFrete").value());
            }
            if (!cte)
                for (std::size_t k = 0; k < std::size(kAliquotas); ++k)
                    aliquotas[k] = f(kAliquotas[k]).asFloat();
            // The reduction and the rates of the retained ST are not added up: each row replaces
            // the one before, and the item keeps the last row's.
            reducao = f("ReducaoIcms").asFloat();
            aliqStRetido = f("ALIQUOTA_ICMS_ST_RETIDO").asFloat();
            aliqRedStRetido = f("ALIQUOTA_RED_ICMS_ST_RETIDO").asFloat();
            formatoUltimo = f("FORMATO_ICMS_ST_RETIDO").value();
            for (std::size_t k = 0; k < std::size(kSomados); ++k)
                somas[k] += f(kSomados[k]).asFloat();
            ++i;
        }
        // 5.-8.
        const double unitario = quantidade > 0 ? valor / quantidade : 0;
        // The totals are written only now, replacing the provisional values copied from the first
        // row.
        g("ProdutoValor").setAsFloat(valor);
        g("ProdutoQtde").setAsFloat(quantidade);
        g("QuantidadeConvertida").setAsFloat(convertida);
        for (std::size_t k = 0; k < std::size(kAliquotas); ++k)
            g(kAliquotas[k]).setAsFloat(aliquotas[k]);
        g("ReducaoIcms").setAsFloat(reducao);
        for (std::size_t k = 0; k < std::size(kSomados); ++k)
            g(kSomados[k]).setAsFloat(somas[k]);
        g("ALIQUOTA_ICMS_ST_RETIDO").setAsFloat(aliqStRetido);
        g("ALIQUOTA_RED_ICMS_ST_RETIDO").setAsFloat(aliqRedStRetido);
        const double st = g("ValorIcmsST").asFloat();
        // With the tax rules on, the format is the one the last row brought. With them off it
        // follows from the merged ST value: 1 when there is some, null when there is none.
        if (vImpostoEntradaAutomatico)
            g("FORMATO_ICMS_ST_RETIDO").setValue(formatoUltimo);
        else if (st > 0)
            g("FORMATO_ICMS_ST_RETIDO").setAsFloat(1);
        else
            g("FORMATO_ICMS_ST_RETIDO").clear();
        // A missing PIS value is worked out from its base: 1.65 on a base of 1000 gives 16.50. A
        // value the document did bring is kept at this stage. Cofins is treated likewise below.
        if (g("ValorPIS").asFloat() == 0 && aliquotas[1] > 0 && !geracao.impostosSemRecalculo)
            g("ValorPIS").setAsFloat(aliquotas[1] * g("BaseCalculoPIS").asFloat() / 100);
        if (g("ValorCofins").asFloat() == 0 && aliquotas[2] > 0 && !geracao.impostosSemRecalculo)
            g("ValorCofins").setAsFloat(aliquotas[2] * g("BaseCalculoCofins").asFloat() / 100);
        // The price per document unit, total value over total quantity; it is 0 when there is no
        // quantity, which avoids a division by zero.
        g("ProdutoUnitario").setAsFloat(unitario);
        w.post();
    }
}

// ---- step 28: one item per merged item ----

bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::existeEstoqueAlmoxarifado(double CodigoAlmoxarifado, double CodigoMaterial)
{
    // Tells whether the material has a stock record in the warehouse. If not, an unattended import
    // gets an exception with the text, while a user sees a box and the caller receives false,
    // which gravaItens turns into a silent cancel.
    db::Params p;
    p.add(QStringLiteral("ALMOXARIFADO")).setAsFloat(CodigoAlmoxarifado);
    p.add(QStringLiteral("MATERIAL")).setAsFloat(CodigoMaterial);
    // The query selects a constant, so a null result can only mean that no row matched.
    if (!db::firstValue(QStringLiteral("SELECT /*PRG 1766*/ 1 FROM KORVA_MAT.ESTOQUE WHERE CODIGO_ALMOXARIFADO = :ALMOXARIFADO"
                                " AND CODIGO_MATERIAL = :MATERIAL LIMIT 1"),
                 p)
             .isNull())
        return true;
    const QString texto = S("ATENÇÃO: O almoxarifado ") + textoPadrao(CodigoAlmoxarifado)
                          + S(" não está permitido para o material/produto ") + textoPadrao(CodigoMaterial)
                          + S("!\r\nVerifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos.");
    // Nobody is there to answer a box in an unattended run, hence the exception. A generation
    // without that mode always uses the box.
    if (ImportacaoNotaEntrada::atual().vImportacaoAutomatica && !geracao.semModoAutomatico)
        throw Exception(texto);
    ui::Dialogs::instance().information(texto);
    return false;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaItens()
{
    // Writes one item per merged row: it draws the number, settles the credit for each tax, binds
    // the columns and inserts. Computed bases and values also go back into the merged row, because
    // later steps of the same item read them again.
    db::MemTable& w = *RxMemoryDataAux;
    const bool cte = vEspecieXML == QLatin1String("CTe");
    const bool remessa = vRealizaApontamentoRetornoNotaRemessa == 1;
    const double totalNota = valorTexto(ValorTotal);
    auto g = [&w](const char* c) -> db::Field& { return w.fieldByName(QLatin1String(c)); };
    // Returns whether the code exists and, apart from that, its columns as numbers. Callers must
    // test first before indexing second, which is empty for an unknown code.
    auto situacao = [](const char* sql, const QString& codigo) {
        db::Query q(nullptr, &sessao());
        q.setSql(QString::fromUtf8(sql));
        q.paramByName(QStringLiteral("CODIGO")).setAsString(codigo);
        q.open();
        std::pair<bool, std::vector<double>> r{!q.isEmpty(), {}};
        if (r.first)
            for (int c = 0; c < q.fieldCount(); ++c)
                r.second.push_back(q.field(c).asFloat());
        return r;
    };
    // NF-e: a zero base is the merged value less discount plus expenses and freight, kept for later uses.
    auto base = [&](const char* campo) {
        // Each part is rounded before they are combined: value 100, discount 10, expenses 5 and
        // freight 2 give a base of 97. The result is stored in the row, so a second call finds it
        // and does not compute it again. A CT-e normally keeps its zero.
        if ((!cte || geracao.basesComoNFe) && g(campo).asFloat() == 0)
            g(campo).setAsFloat(ArredondaDecimal(g("ProdutoValor").asFloat(), 2) - ArredondaDecimal(g("DescontoItem").asFloat(), 2)
                                + ArredondaDecimal(g("DespesasAcessorias").asFloat(), 2)
                                + ArredondaDecimal(g("ValorFrete").asFloat(), 2));
        return g(campo).asFloat();
    };
    QString sql;
    for (w.first(); !w.eof(); w.next()) {
        // The row stays in edit for the whole item, because the steps below write into it; the
        // post comes just before the INSERT.
        w.edit();
        const double material = TextoParaValor(g("ProdutoPara").asString(), 0);
        db::Params p;
        const double item = ProximoSequencial(QStringLiteral("KORVA_MAT.SQ_ITEM_ENTRADA"));
        poe(p, "SEQUENCIAL_ITEM_ENTRADA", item);
        poe(p, "SEQUENCIAL_NOTA_ENTRADA", SequencialNotaEntrada);
        poe(p, "CODIGO_MATERIAL", material);
        // Without an outbound note the column is NULL and not 0, which would point at a note
        // numbered zero.
        const double saida = remessa ? g("SequencialNotaSaida").asFloat() : 0;
        poe(p, "SEQUENCIAL_NOTA_SAIDA", saida != 0 ? QVariant(saida) : QVariant());
        // 2.-3.
        if (!existeEstoqueAlmoxarifado(g("CodigoAlmoxarifado").asFloat(), material))
            ui::Abort();
        poe(p, "CODIGO_ALMOXARIFADO", g("CodigoAlmoxarifado").value());
        poe(p, "APLICACAO_DIRETA", g("AplicacaoDireta").asFloat());
        validaUnidadeMedida(g("UnidadeMaterial").asString());
        poe(p, "CODIGO_UNIDADE_MEDIDA", g("UnidadeMaterial").asString(), db::DataType::String);
        const bool antigo = geracao.itemComoEscritoAntigo;
        poe(p, "UNIDADE_ENTRADA", textoOuNulo(g(antigo ? "UnidadeMaterial" : "UnidadeEstoque").asString()),
            db::DataType::String);
        // 4.-5.
        const double liquido = g("ProdutoValor").asFloat() - g("DescontoItem").asFloat();
        poe(p, "VALOR_MERCADORIA", liquido);
        const bool porRetornaQtd = geracao.quantidadePorRetornaQtd;
        // IPI is added on top of the net value except in the generations excluded here. With value
        // 100, discount 10 and IPI 5 the total is 95, or 90 for those generations.
        poe(p, "VALOR_TOTAL",
            liquido + (g("ValorIPI").asFloat() > 0 && !porRetornaQtd && !antigo ? g("ValorIPI").asFloat() : 0));
        const double convertida = g("QuantidadeConvertida").asFloat();
        // Without a converted quantity, all three quantities are stored as 0. Generations that
        // compute through retornaQtd keep what the row holds.
        poe(p, "QUANTIDADE", convertida > 0 || porRetornaQtd ? convertida : 0);
        poe(p, "QUANTIDADE_CONVERSAO", convertida > 0 || porRetornaQtd ? g("ProdutoQtde").asFloat() : 0);
        poe(p, "QUANTIDADE_UND", porRetornaQtd ? retornaQtd(TextoParaValor(g("ProdutoPara").asString(), 0),
                                                            g("ProdutoQtde").asFloat(), convertida,
                                                            g("UnidadeMaterial").asString())
                                 : convertida > 0 ? convertida : 0);
        // A value of 100 for 10 boxes converted into 50 pieces gives 2 here and 10 in the column
        // below. With nothing converted the whole value stands as the price, which avoids dividing
        // by zero.
        poe(p, "VALOR_UNITARIO", convertida > 0 ? g("ProdutoValor").asFloat() / convertida : g("ProdutoValor").asFloat());
        poe(p, "VALOR_UNITARIO_ITEM", g("ProdutoUnitario").asFloat());
        // 6. IPI.
        const auto ipi = situacao("SELECT /*PRG 1766*/ CODIGO_TIPO_TRIBUTACAO FROM KORVA_FIS.SITUACAO_TRIBUTARIA_IPI"
                                  " WHERE CODIGO_SITUACAO_IPI = :CODIGO",
                                  tresDigitos(g("IpiPara").asString()));
        double aliquotaIpi = 0, baseIpi = 0;
        // Credit is denied only by a code that is registered with a type other than 1. A code
        // missing from the register is treated as credited, and the same reading serves ICMS and
        // PIS/Cofins.
        const bool creditaIpi = !(ipi.first && ipi.second[0] != 1);
        if (!creditaIpi) {
            poe(p, "CREDITA_IPI", 0);
        } else {
            poe(p, "CREDITA_IPI", 1);
            aliquotaIpi = g("AliquotaIPI").asFloat();
            // A CT-e uses the whole document's total as its base; otherwise the merged base is
            // taken, filled in by the lambda when it is zero.
            baseIpi = cte && !geracao.basesComoNFe ? totalNota : base("BaseCalculoIPI");
            geraCustoMedio = true;
        }
        // Bound before the recalculation below, so this column keeps the merged value while
        // VALOR_IPI_NFE receives the recalculated one. Swapping the two steps would make them
        // equal.
        poe(p, "VALOR_IPI", creditaIpi && geracao.ipiSoSemCredito ? 0 : g("ValorIPI").asFloat());
        poe(p, "ALIQUOTA_IPI_NFE", aliquotaIpi);
        poe(p, "BASE_CALCULO_IPI", baseIpi);
        poe(p, "IPI", g("AliquotaIPI").asFloat());
        // The rate is 0 for an item without credit, so its document value survives here. A
        // credited item with base 200 at 5 gets 10.
        if (aliquotaIpi > 0 && !geracao.impostosSemRecalculo)
            g("ValorIPI").setAsFloat(baseIpi * aliquotaIpi / 100);
        poe(p, "VALOR_IPI_NFE", g("ValorIPI").asFloat());
        // 7. ICMS.
        const auto icms = situacao("SELECT /*PRG 1766*/ CODIGO_TIPO_TRIBUTACAO, COALESCE(SUBSTITUICAO_TRIBUTARIA, 0)"
                                   " FROM KORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO",
                                   tresDigitos(g("IcmsPara").asString()));
        // With the rules on the document's ICMS is not the firm's: base and
        // value come from the shared inbound computation at the rule's rate
        // (left as they were, a credited item would carry no ICMS value).
        if (vImpostoEntradaAutomatico) {
            // Rate and reduction are local copies, so whatever the call does to them stays here;
            // only the base and the value are written back to the item.
            double aliquota = g("AliquotaIcms").asFloat(), reducao = g("ReducaoIcms").asFloat(), baseIcms = 0,
                   desconto = 0, despesas = 0, valorIcms = 0;
            CalculaBaseICMSEntrada(aliquota, reducao, baseIcms, 0, liquido, liquido != 0 ? liquido : 1,
                                   g("DespesasAcessorias").asFloat(),
                                   g("ValorFrete").asFloat(), 0, icms.first ? icms.second[0] : 1, 0, desconto, despesas,
                                   valorIcms, 1, 1, SequencialNotaEntrada, item, 0, 0, 0);
            g("BaseCalculoIcms").setAsFloat(baseIcms);
            g("ValorIcms").setAsFloat(valorIcms);
            db::MemTable& t = *RxMemoryData;
            if (!t.isEmpty()) {
                t.edit();
                t.fieldByName(QStringLiteral("BaseCalculoIcms")).setAsFloat(baseIcms);
                t.fieldByName(QStringLiteral("ValorIcms")).setAsFloat(valorIcms);
                t.post();
            }
        }
        // Comes after the computation above, so a credited item stores the computed ICMS. Both
        // branches have to bind the same four names, because the INSERT built for the first item
        // is reused for the rest.
        if (icms.first && icms.second[0] != 1) {
            for (const char* c : {"ICMS", "ALIQUOTA_ICMS_NFE", "VALOR_ICMS_NFE", "CREDITA_ICMS"})
                poe(p, c, 0);
        } else {
            poe(p, "ICMS", g("AliquotaIcms").asFloat());
            poe(p, "ALIQUOTA_ICMS_NFE", g("AliquotaIcms").asFloat());
            poe(p, "VALOR_ICMS_NFE", g("ValorIcms").asFloat());
            poe(p, "CREDITA_ICMS", 1);
            geraCustoMedio = true;
        }
        // Here an unknown code gives no credit, unlike the other taxes: the ST credit requires a
        // registered code whose flag is 1.
        const bool st = icms.first && icms.second[1] == 1;
        poe(p, "CREDITA_ICMS_ST", st ? 1 : 0);
        if (st)
            geraCustoMedio = true;
        // 8.
        if (!antigo)
            poe(p, "QUANTIDADE_CAIXA", g("QtdeCxPc").value());
        poe(p, "REDUCAO_ICMS", g("ReducaoIcms").asFloat());
        poe(p, "ALIQUOTA_REDUCAO_ICMS_ST", g("ReducaoIcms").asFloat());
        // An empty CFOP is stored as NULL; converting it would give 0, which is not the same as
        // having none.
        poe(p, "CODIGO_NATUREZA_OPERACAO", g("CfopPara").asString().isEmpty() ? QVariant() : QVariant(TextoParaValor(g("CfopPara").asString(), 0)));
        poe(p, "CODIGO_SITUACAO_TRIBUTARIA", textoOuNulo(g("IcmsPara").asString()), db::DataType::String);
        if (antigo)
            poe(p, "SITUACAO_TRIBUTARIA_ICMS", textoOuNulo(g("IcmsPara").asString()), db::DataType::String);
        // A CT-e's base was spread over its items at the mapping: each keeps its share.
        poe(p, "BASE_CALCULO_ICMS", base("BaseCalculoIcms"));
        poe(p, "BASE_CALCULO_ICMS_ST", g("BaseCalculoIcmsST").asFloat());
        poe(p, "ALIQUOTA_ICMS_ST", g("AliquotaIcmsST").asFloat());
        poe(p, "VALOR_ICMS_ST", g("ValorIcmsST").asFloat());
        poe(p, "SITUACAO_TRIBUTARIA_IPI", textoOuNulo(g("IpiPara").asString()), db::DataType::String);
        // The mapping has a single field for PIS and Cofins, so one code fills both columns.
        poe(p, "SITUACAO_TRIBUTARIA_PIS", textoOuNulo(g("CofinsPara").asString()), db::DataType::String);
        poe(p, "SITUACAO_TRIBUTARIA_COFINS", textoOuNulo(g("CofinsPara").asString()), db::DataType::String);
        // The oldest layout leaves out the retained ST columns, so they do not appear in its
        // INSERT and take the table's defaults.
        if (!antigo)
            for (const char* c : {"FORMATO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "BASE_CALCULO_ICMS_ST_RETIDO",
                                  "ALIQUOTA_RED_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO"})
                poe(p, c, g(c).value());
        // 9. PIS/COFINS.
        const auto pis = situacao("SELECT /*PRG 1766*/ CODIGO_TIPO_TRIBUTACAO, COALESCE(TRIBUTADO_ALIQUOTA_ZERO, 0)"
                                  " FROM KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO",
                                  g("CofinsPara").asString());
        double aliquotaPis = 0, aliquotaCofins = 0;
        // A code taxed at a zero rate gives no credit even when its type is 1. The rates then stay
        // 0, which also switches off the recalculation further down.
        if (pis.first && (pis.second[0] != 1 || pis.second[1] == 1)) {
            for (const char* c : {"VALOR_PIS_NFE", "VALOR_COFINS_NFE", "CREDITA_PIS", "CREDITA_COFINS"})
                poe(p, c, 0);
        } else {
            aliquotaPis = g("AliquotaPis").asFloat();
            aliquotaCofins = g("AliquotaCofins").asFloat();
            poe(p, "CREDITA_PIS", 1);
            poe(p, "CREDITA_COFINS", 1);
            geraCustoMedio = true;
        }
        const bool basesNota = cte && !geracao.basesComoNFe;
        // A CT-e takes its merged base as it is, even when zero; the other documents go through
        // the lambda, which fills in a zero base and keeps it in the row.
        const double basePis = basesNota ? g("BaseCalculoPIS").asFloat() : base("BaseCalculoPIS");
        const double baseCofins = basesNota ? g("BaseCalculoCofins").asFloat() : base("BaseCalculoCofins");
        // Recalculated from the final base, so a value brought by the document is replaced
        // whenever the item has credit: a base of 1000 at 1.65 gives 16.50. Items without credit
        // have a rate of 0 and are not touched.
        if (aliquotaPis > 0 && !geracao.impostosSemRecalculo)
            g("ValorPIS").setAsFloat(basePis * aliquotaPis / 100);
        if (aliquotaCofins > 0 && !geracao.impostosSemRecalculo)
            g("ValorCofins").setAsFloat(baseCofins * aliquotaCofins / 100);
        // The exact opposite of the test above, so the two value columns are bound once per item:
        // as zeros there, or here after the recalculation. The conditions must change together.
        if (!(pis.first && (pis.second[0] != 1 || pis.second[1] == 1))) {
            poe(p, "VALOR_PIS_NFE", g("ValorPIS").asFloat());
            poe(p, "VALOR_COFINS_NFE", g("ValorCofins").asFloat());
        }
        poe(p, "ALIQUOTA_PIS", aliquotaPis);
        poe(p, "ALIQUOTA_PERCENTUAL_PIS", aliquotaPis);
        poe(p, "ALIQUOTA_COFINS", aliquotaCofins);
        poe(p, "ALIQUOTA_PERCENTUAL_COFINS", aliquotaCofins);
        poe(p, "BASE_CALCULO_PIS", basePis);
        poe(p, "BASE_CALCULO_COFINS", baseCofins);
        // 10.-11.
        poe(p, "DESCONTO_NOTA", 0);
        poe(p, "VALOR_DESCONTO_ITEM", g("DescontoItem").asFloat());
        poe(p, "DESPESAS_ACESSORIAS", g("DespesasAcessorias").asFloat());
        poe(p, "VALOR_FRETE", g("ValorFrete").asFloat());
        // One switch for all the taxes: with the automatic rules on the five columns are written
        // as 0, with them off as 1.
        const int liberado = vImpostoEntradaAutomatico ? 0 : 1;
        for (const char* c : {"LIBERADO_VALOR_ICMS_NFE", "LIBERADO_VALOR_IPI_NFE", "LIBERADO_VALOR_PIS_NFE",
                              "LIBERADO_VALOR_COFINS_NFE", "LIBERADO_VALOR_ISS"})
            poe(p, c, liberado);
        // The rule that set each tax is recorded only while the rules are on; otherwise the
        // columns are bound as NULL, so that their names are still present for each item.
        if (!antigo)
            for (const char* c : {"id_parametro_imp_ent_ICMS", "id_parametro_imp_ent_IPI", "id_parametro_imp_ent_PISCOFINS"})
                poe(p, c, vImpostoEntradaAutomatico && !g(c).isNull() ? g(c).value() : QVariant());
        // These columns are stored as an explicit 0 and not left to default to whatever the table
        // defines.
        for (const char* c : {"PERCENTUAL_DESCONTO", "PERCENTUAL_ACRESCIMO", "VALOR_DESCONTO", "VALOR_ACRESCIMO",
                              "PERCENTUAL_DESCONTO_ITEM", "ACRESCIMO_NOTA", "CREDITO_PRESUMIDO_PIS_COFINS",
                              "BASE_CALCULO_ISS", "ALIQUOTA_ISS", "VALOR_ISS", "TRIBUTACAO_ALTERADA_MANUAL",
                              "NUMERO_PARCELA_CIAP_BEM", "VALOR_ORIGINAL_CIAP_BEM", "DESPESAS_ADUANEIRAS",
                              "BASE_CALCULO_IMPORTACAO", "VALOR_IMPOSTO_IMPORTACAO", "IOF"})
            poe(p, c, 0);
        // The CFOP's smallest credit type and base.
        {
            db::Params c;
            c.add(QStringLiteral("CFOP")).setAsFloat(TextoParaValor(g("CfopPara").asString(), 0));
            db::Query q(nullptr, &sessao());
            q.setSql(QStringLiteral("SELECT /*PRG 1766*/ (SELECT MIN(T.CODIGO_TIPO_CREDITO) FROM KORVA_FIS.TIPO_CREDITO_CFOP T"
                                    " WHERE T.CODIGO_NATUREZA_OPERACAO = :CFOP) TIPO,"
                                    " (SELECT MIN(B.CODIGO_BASE_CREDITO) FROM KORVA_FIS.BASE_CREDITO_CFOP B"
                                    " WHERE B.CODIGO_NATUREZA_OPERACAO = :CFOP) BASE"));
            q.params().assignValues(c);
            q.open();
            // MIN without grouping returns one row even when nothing matches, so the fields can be
            // read without testing for an empty result; a CFOP without entries gives NULL in both.
            poe(p, "CODIGO_TIPO_CREDITO", q.fieldByName(QStringLiteral("TIPO")).value());
            poe(p, "CODIGO_BASE_CREDITO", q.fieldByName(QStringLiteral("BASE")).value());
        }
        // Bases no tax gave: value less discount.
        if (geracao.basesZeroPeloLiquido)
            for (const char* c : {"BASE_CALCULO_PIS", "BASE_CALCULO_COFINS", "BASE_CALCULO_ICMS", "BASE_CALCULO_ICMS_ST",
                                  "BASE_CALCULO_IPI"}) {
                // Only the bound parameter changes, not the merged row, and the taxes are already
                // computed by then: the base shown becomes the net value while a tax of zero stays
                // zero. The parameters must all be bound before this point.
                db::Param& b = p.paramByName(QLatin1String(c));
                if (b.asFloat() == 0)
                    b.setAsFloat(liquido);
            }
        // Posted before the INSERT, so the row is out of edit when the loop moves on to the next
        // one.
        w.post();
        // 12.
        if (sql.isEmpty())
            sql = insercao("KORVA_MAT.ITEM_ENTRADA", p);
        // The statement is built from the first item and reused, so each item must bind the same
        // set of names whichever branches it takes. A parameter added in only one branch would
        // break invoices whose items differ.
        sessao().exec(sql, p);
        if (cte)
            gravaParametrosCte(p);
    }
}

// ---- step 29 ----

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaDistribuicao(double ultimoAlmoxarifado)
{
    // Writes the user's distribution rows, together with those the save added itself. An empty
    // table writes nothing. It needs the header's number and the warehouse that agrupaItens
    // returned.
    db::MemTable& d = *RxMDistribuicaoCusto;
    QString sql;
    for (int r = 1; r <= d.recordCount(); ++r) {
        d.setRecNo(r);
        auto f = [&d](const char* c) -> db::Field& { return d.fieldByName(QLatin1String(c)); };
        db::Params p;
        poe(p, "ID_OBJETO_CUSTO_ITEM_ENTRADA", ProximoSequencial(QStringLiteral("KORVA_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA")));
        poe(p, "CODIGO_MATERIAL", TextoParaValor(f("ProdutoPara").asString(), 0));
        // A row without a warehouse takes the last one seen while merging: with 0 in the row and 7
        // handed over, 7 is stored.
        poe(p, "CODIGO_ALMOXARIFADO", f("CodigoAlmoxarifado").asFloat() != 0 ? f("CodigoAlmoxarifado").asFloat() : ultimoAlmoxarifado);
        poe(p, "SEQUENCIAL_NOTA_ENTRADA", SequencialNotaEntrada);
        // A blank cost object is stored as NULL, since converting the blank text would give the
        // code 0.
        poe(p, "CODIGO_OBJETO_CUSTO",
            f("CodigoObjetoCusto").asString().trimmed().isEmpty() ? QVariant() : QVariant(TextoParaValor(f("CodigoObjetoCusto").asString(), 0)));
        poe(p, "CODIGO_EMPENHO", f("CodigoContaContabil").asFloat());
        poe(p, "VALOR", f("Valor").asFloat());
        // Each row binds the same names in the same order, so the statement built for the first
        // one serves them all.
        if (sql.isEmpty())
            sql = insercao("KORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA", p);
        sessao().exec(sql, p);
    }
}

} // namespace korva
