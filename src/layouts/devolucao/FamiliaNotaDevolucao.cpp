/*
 * Runs the printing shared by the return-invoice layouts: it builds the queries, settles each form
 * number, calls the layout's callbacks and does the whole selection in one run. ImprimeDevolucoes
 * opens the returns before the transaction object exists, then for each row takes a number, opens
 * the items and calls imprime. NumeraSobTrava may therefore work on rows read before it held the
 * lock, which is why it reads the return again through NumeroGravado before drawing. MarcaImpressa
 * stores a drawn number before the page is printed. The two SQL builders return lists of lines,
 * into which further columns and joins are inserted by finding a known line.
 */
#include "layouts/devolucao/FamiliaNotaDevolucao.h"

#include "core/Excecao.h"
#include "core/RepasseImpressao.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "layouts/outbound/NotasPorClausula.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"
#include "ui/Abort.h"

#include <QObject>
#include <memory>

namespace korva::familia_nota_devolucao {

namespace {

using familia_nota_saida::Numero;
using familia_nota_saida::Texto;

// Puts further columns in front of line antesDe, which callers point at the FROM line. Each brings
// its own leading comma, so the last column line of the base query must end without one.
QStringList Acrescenta(QStringList sql, const std::vector<std::pair<QString, QString>>& colunas, int antesDe)
{
    // The position moves on with each insertion, which keeps the columns in the order given. Both
    // texts go into a single arg call, so a percent sign inside an expression is not taken for a
    // place marker.
    for (const auto& [expressao, alias] : colunas)
        sql.insert(antesDe++, QStringLiteral("       , %1 %2").arg(expressao, alias));
    return sql;
}

} // namespace

double NumeraSobTrava(db::Query& d, bool& travada)
{
    // Decided before the lock, so a run that only reprints does not hold up the numbering of
    // others.
    if (Texto(d, "SITUACAO_DEVOLUCAO") == QLatin1String("I"))
        return Numero(d, "NOTA_ENTRADA");
    // An inbound invoice printed or cancelled keeps its own number: drawing
    // one that is never stored would print it again on the next return.
    const QString entrada = Texto(d, "SITUACAO");
    if (entrada == QLatin1String("I") || entrada == QLatin1String("C"))
        return Numero(d, "NOTA_ENTRADA");
    if (!travada) {
        familia_nota_saida::TravaSequencia(*db::Session::defaultSession());
        travada = true;
    }
    const double id = Numero(d, "ID_DEVOLUCAO_CLIENTE");
    // This has to follow the lock. The current row may have been read before another run printed
    // the same return; without this second look the return would get a second number.
    if (const auto gravado = NumeroGravado(id))
        return *gravado;
    const double empresa = Numero(d, "CODIGO_EMPRESA");
    // The number is adjusted before it is stored, so that the stored value and the printed one are
    // the same.
    const double numero = familia_nota_saida::PulaSeisZeros(familia_nota_saida::ProximaNota(empresa));
    // Stored while the lock is held and before anything is printed, so a return deleted meanwhile
    // stops the run here, before its page is made.
    MarcaImpressa(id, numero, empresa);
    return numero;
}

std::optional<double> NumeroGravado(double id)
{
    db::Query atual;
    atual.setSql(QStringLiteral("SELECT situacao, numero_nota_entrada FROM korva_ven.devolucao_cliente "
                                "WHERE id_devolucao_cliente = :id_devolucao_cliente"));
    atual.paramByName(QStringLiteral("id_devolucao_cliente")).setAsFloat(id);
    atual.open();
    // A return that no longer exists also gives no number here; the caller then goes on to
    // MarcaImpressa, which raises the error for it.
    if (!atual.isEmpty() && Texto(atual, "situacao") == QLatin1String("I"))
        return Numero(atual, "numero_nota_entrada");
    return std::nullopt;
}

void MarcaImpressa(double id, double numero, double empresa)
{
    db::Query marca;
    marca.setSql(QStringLiteral("SELECT korva_ven.pkg_devolucao__marca_impressa(:id_devolucao_cliente, :nota, "
                                ":empresa) marcadas"));
    marca.paramByName(QStringLiteral("id_devolucao_cliente")).setAsFloat(id);
    marca.paramByName(QStringLiteral("nota")).setAsFloat(numero);
    marca.paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
    // The function does its work inside the SELECT, so opening the query is what performs the
    // write.
    marca.open();
    // Anything but exactly one marked return counts as deleted. The exception leaves through the
    // run's Executa, so the returns before this one are undone with it.
    if (Numero(marca, "marcadas") != 1)
        throw Exception(QStringLiteral("A devolução %1 foi excluída durante a impressão.")
                            .arg(FormatFloat(QStringLiteral("0"), id)));
}

namespace {

// The write-back of a return printed under its inbound invoice's number; a
// printed or cancelled one is not written.
void GravaNumeroDaEntrada(db::Query& d, const QString& programa)
{
    // The state tested is that of the return, not of its inbound invoice, which the query delivers
    // separately as SITUACAO.
    const QString situacao = Texto(d, "SITUACAO_DEVOLUCAO");
    if (situacao == QLatin1String("I") || situacao == QLatin1String("C"))
        return;
    db::Query marca;
    // programa goes into the statement as it stands, right after SELECT, so it must be a complete
    // SQL comment; when empty, not even the blank is added.
    marca.setSql(QStringLiteral("SELECT %1korva_ven.pkg_devolucao__marca_impressa(:id_devolucao_cliente, :nota, "
                                ":empresa) marcadas")
                     .arg(programa.isEmpty() ? QString() : programa + u' '));
    marca.paramByName(QStringLiteral("id_devolucao_cliente")).setAsFloat(Numero(d, "ID_DEVOLUCAO_CLIENTE"));
    marca.paramByName(QStringLiteral("nota")).setAsFloat(Numero(d, "NOTA_ENTRADA"));
    marca.paramByName(QStringLiteral("empresa")).setAsFloat(Numero(d, "CODIGO_EMPRESA"));
    marca.open();
}

} // namespace

QStringList SqlDevolucoes(const ConsultaDevolucao& c)
{
    // An address column: the property's value over the customer's, or the
    // customer's alone; abroad, the marked ones empty; another expression
    // where the member gives one.
    const auto P = [&](const char* alias, const char* cliente, const char* propriedade, bool exterior = false) {
        const QString nome = QLatin1String(alias);
        // A replacement is taken as given: it wins over the property's value and also over the
        // blanking for customers abroad.
        for (const auto& [a, expressao] : c.troca)
            if (a == nome)
                return QStringLiteral("       %1 %2,").arg(expressao, nome);
        // A null propriedade marks a column that has no counterpart on the property, such as the
        // customer's name. With semPropriedade the property must not be named at all, since its
        // join is left out below.
        QString e = c.semPropriedade || !propriedade ? QLatin1String(cliente)
                                     : QStringLiteral("NVL(PROPRIEDADE_RURAL.%1, %2)").arg(QLatin1String(propriedade),
                                                                                         QLatin1String(cliente));
        // For CEP_CLIENTE the result is DECODE(CLIENTE.UF, 'EX', '', NVL(PROPRIEDADE_RURAL.CEP,
        // CLIENTE.CEP)) CEP_CLIENTE. The property's CEP is thus blanked too when the customer is
        // abroad.
        if (exterior)
            e = QStringLiteral("DECODE(CLIENTE.UF, 'EX', '', %1)").arg(e);
        return QStringLiteral("       %1 %2,").arg(e, nome);
    };
    // The inbound invoice and the customer are inner joins, so a selected return lacking either is
    // not printed. Carrier, customer type and operation nature are outer joins and may be missing;
    // a missing carrier prints as O PROPRIO. The lines made by P end in a comma, so none of them
    // may become the last column.
    QStringList sql{
        QStringLiteral("SELECT DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE, DEVOLUCAO_CLIENTE.SITUACAO SITUACAO_DEVOLUCAO,"),
        QStringLiteral("       DEVOLUCAO_CLIENTE.OBSERVACAO, NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA.NOTA_ENTRADA,"),
        QStringLiteral("       NOTA_ENTRADA.CODIGO_EMPRESA, NOTA_ENTRADA.DATA_ENTRADA, NOTA_ENTRADA.DATA_EMISSAO,"),
        QStringLiteral("       NOTA_ENTRADA.TOTAL_PRODUTOS, NOTA_ENTRADA.VALOR_TOTAL, NOTA_ENTRADA.FRETE,"),
        QStringLiteral("       NOTA_ENTRADA.DESPESAS_ACESSORIAS, NOTA_ENTRADA.ESPECIE_VOLUMES, NOTA_ENTRADA.SITUACAO,"),
        QStringLiteral("       NOTA_ENTRADA.PESO_BRUTO, NOTA_ENTRADA.PESO_LIQUIDO, NOTA_ENTRADA.DESCONTOS DESCONTO,"),
        QStringLiteral("       NOTA_ENTRADA.CODIGO_FORNECEDOR, NOTA_ENTRADA.SERIE, NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA,"),
        QStringLiteral("       DECODE(NOTA_ENTRADA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE, 0 QUANTIDADE_VOLUMES,"),
        QStringLiteral("       CLIENTE.CODIGO_CLIENTE, CLIENTE.TIPO_PESSOA,"),
        P("RAZAO_SOCIAL_CLIENTE", "CLIENTE.RAZAO_SOCIAL", nullptr),
        P("ENDERECO_CLIENTE", "CAST(concat(CLIENTE.ENDERECO, ' ', CLIENTE.NUMERO) AS VARCHAR)", "ENDERECO"),
        P("BAIRRO_CLIENTE", "CLIENTE.BAIRRO", "BAIRRO"),
        P("CIDADE_CLIENTE", "CLIENTE.CIDADE", "CIDADE"),
        P("CGC_CLIENTE", "CLIENTE.CGC", "CNPJ"),
        P("FONE_CLIENTE", "CLIENTE.FONE", "TELEFONE"),
        P("INSCRICAO_ESTADUAL_CLIENTE", "CLIENTE.INSCRICAO_ESTADUAL", "INSCRICAO_ESTADUAL", true),
        P("CEP_CLIENTE", "CLIENTE.CEP", "CEP", true),
        P("UF_CLIENTE", "CLIENTE.UF", "UF", true),
        QStringLiteral("       TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,"),
        QStringLiteral("       DECODE(TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA, NULL, 'O PROPRIO', TRANSPORTADORA.RAZAO_SOCIAL)"
                       " RAZAO_SOCIAL_TRANSPORTADORA,"),
        QStringLiteral("       concat(TRANSPORTADORA.ENDERECO, ' ', TRANSPORTADORA.NUMERO) ENDERECO_TRANSPORTADORA,"),
        QStringLiteral("       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,"),
        QStringLiteral("       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,"),
        QStringLiteral("       KORVA_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral("       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,"),
        QStringLiteral("       KORVA_MAT.F_ALIQUOTA_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) ALIQUOTA_ICMS,"),
        QStringLiteral("       KORVA_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,"),
        QStringLiteral("       KORVA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS,"),
        QStringLiteral("       KORVA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL_IPI"),
        QStringLiteral("  FROM KORVA_VEN.DEVOLUCAO_CLIENTE"),
        QStringLiteral("  JOIN KORVA_MAT.NOTA_ENTRADA"),
        QStringLiteral("       ON NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = DEVOLUCAO_CLIENTE.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("  JOIN KORVA_FIN.CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_ENTRADA.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN KORVA_VEN.TRANSPORTADORA"),
        QStringLiteral("       ON TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA"),
        QStringLiteral("  LEFT JOIN KORVA_FIN.TIPO_CLIENTE ON TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE = CLIENTE.SEQUENCIAL_TIPO_CLIENTE"),
        QStringLiteral("  LEFT JOIN KORVA_MAT.NATUREZA_OPERACAO ON NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO ="),
        QStringLiteral("       KORVA_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)"),
        QStringLiteral(" WHERE DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE IN"),
        QStringLiteral("       (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0)"),
    };
    // Added while WHERE is still the last clause; the later insertions go in further up and leave
    // it at the end.
    if (!c.ordem.isEmpty())
        sql << QStringLiteral(" ORDER BY ") + c.ordem;
    // The member's joins come first and the property's after them, so a member's join condition
    // cannot refer to PROPRIEDADE_RURAL.
    QStringList juncoes = c.juncoes;
    if (!c.semPropriedade)
        juncoes << QStringLiteral("  LEFT JOIN KORVA_COOP.PROPRIEDADE_RURAL")
                << QStringLiteral("       ON PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL = NOTA_ENTRADA.ID_PROPRIEDADE_RURAL");
    // The join line is found by its exact text and must be changed in both places together. If it
    // were not found, -1 + 1 would give 0 and the joins would land in front of the SELECT.
    int depoisCliente = int(sql.indexOf(QStringLiteral("  JOIN KORVA_FIN.CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_ENTRADA.CODIGO_CLIENTE"))) + 1;
    for (const QString& j : juncoes)
        sql.insert(depoisCliente++, j);
    return Acrescenta(sql, c.acrescenta, int(sql.indexOf(QStringLiteral("  FROM KORVA_VEN.DEVOLUCAO_CLIENTE"))));
}

QStringList SqlItens(const ConsultaItensDevolucao& c)
{
    // With valorPorPeso a product in KG is valued by weight: 10 pieces weighing 12.5 at 4.00 give
    // 50.00 instead of 40.00, while other units keep quantity times price. The joins are inner
    // ones, so an item needs its outbound item and an ICMS rule for the region of the customer's
    // state and the order category; without them it yields no row.
    QStringList sql{
        QStringLiteral("SELECT DEVOLUCAO_CLIENTE_ITEM.*,"),
        c.valorPorPeso
            ? QStringLiteral("       DECODE(PRODUTO.CODIGO_UNIDADE_MEDIDA, 'KG', DEVOLUCAO_CLIENTE_ITEM.PESO * "
                             "DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO,\n"
                             "              DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO)"
                             " VALOR_TOTAL_PRODUTO,")
            : QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO VALOR_TOTAL_PRODUTO,"),
        QStringLiteral("       PRODUTO.CODIGO_PRODUTO, PRODUTO.DESCRICAO_FATURAMENTO DESCRICAO_PRODUTO,"),
        QStringLiteral("       PRODUTO.CODIGO_UNIDADE_MEDIDA, ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA,"),
        QStringLiteral("       ITEM_GRUPO_ICMS.OBSERVACAO, ITEM_SAIDA_PRODUTO.DESCONTO,"),
        QStringLiteral("       ITEM_GRUPO_ICMS.ALIQUOTA_ICMS, NOTA_SAIDA.NOTA_SAIDA"),
        QStringLiteral("  FROM KORVA_VEN.DEVOLUCAO_CLIENTE_ITEM"),
        QStringLiteral("  JOIN KORVA_VEN.DEVOLUCAO_CLIENTE_NOTA"),
        QStringLiteral("       ON DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE_NOTA = DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA"),
        QStringLiteral("  JOIN KORVA_VEN.PRODUTO ON PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  JOIN KORVA_VEN.ITEM_SAIDA_PRODUTO"),
        QStringLiteral("       ON ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("      AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  JOIN KORVA_MAT.NOTA_SAIDA ON NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  JOIN KORVA_FIN.CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE"),
        QStringLiteral("  JOIN KORVA_MAT.ESTADO ON ESTADO.UF = CLIENTE.UF"),
        QStringLiteral("  JOIN KORVA_VEN.GRUPO_ICMS ON GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS"),
        QStringLiteral("  JOIN KORVA_VEN.ITEM_GRUPO_ICMS ON ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS"),
        QStringLiteral("      AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF"),
        QStringLiteral("      AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral(" WHERE DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE"),
        QStringLiteral(" ORDER BY DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM, PRODUTO.DESCRICAO_FATURAMENTO")};
    // The search text is the whole FROM line, and the list's indexOf compares whole elements, so
    // the joins that also name this table do not match.
    return Acrescenta(sql, c.acrescenta, int(sql.indexOf(QStringLiteral("  FROM KORVA_VEN.DEVOLUCAO_CLIENTE_ITEM"))));
}

void ImprimeDevolucoes(QObject* owner, TRDprint& rd, const MembroDevolucao& membro)
{
    rd.FonteTamanhoPadrao = membro.fonte;
    rd.TamanhoQteLPP = membro.lpp;
    rd.TamanhoQteLinhas = membro.linhas;
    rd.TamanhoQteColunas = membro.colunas;
    // Without a value the setting on rd stays as the caller left it.
    if (membro.spooler)
        rd.UsaGerenciadorImpr = *membro.spooler;
    // The form's columns pass the declared ones, as the component prints them.
    rd.AceitaTextoLargo = true;
    auto* devolucoes = new db::Query(owner);
    if (membro.devolucoes)
        membro.devolucoes(*devolucoes);
    else
        devolucoes->setSql(SqlDevolucoes(membro.consulta));
    // Runs for either source of the query text, and before open, since values bound later would
    // not affect the rows read.
    if (membro.prepara)
        membro.prepara(*devolucoes);
    devolucoes->open();
    devolucoes->first();
    rd.Abrir();
    // The transaction object is built further down, so a refusal here leaves nothing to roll back;
    // only the opened job has to be discarded before Abort ends the call.
    if (membro.setup && !rd.Setup()) {
        rd.Descartar();
        ui::Abort();
    }
    TRepasseImpressao repasse;
    familia_nota_saida::CorridaTransacao corrida(repasse, rd);
    corrida.Executa([&] {
        // Starts false with the run and is passed by reference, so the first return that needs the
        // lock takes it and the later ones find it taken.
        bool travada = false;
        // With an empty selection the body does not run: no number is drawn and no page is
        // printed.
        for (bool primeira = true; !devolucoes->eof(); devolucoes->next(), primeira = false) {
            // numeroDaEntrada goes before a numera of the member. The number is settled before the
            // items are opened, so an error in numbering comes before any output for this return.
            const double numero = membro.numeroDaEntrada ? Numero(*devolucoes, "NOTA_ENTRADA")
                                  : membro.numera         ? membro.numera(*devolucoes, travada)
                                                          : NumeraSobTrava(*devolucoes, travada);
            auto* itens = new db::Query(owner);
            // A text given by the member replaces the whole item query, and consultaItens is then
            // ignored. It must still contain :ID_DEVOLUCAO_CLIENTE, which is bound next.
            itens->setSql(membro.itens.isEmpty() ? SqlItens(membro.consultaItens) : membro.itens);
            itens->paramByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).setAsFloat(Numero(*devolucoes, "ID_DEVOLUCAO_CLIENTE"));
            if (membro.preparaItens)
                membro.preparaItens(*itens, *devolucoes);
            itens->open();
            // The break stands before every return but the first, so three returns get two breaks
            // here and no blank sheet follows the last.
            if (!primeira)
                rd.Novapagina();
            // d refers to the cursor's current row and not to a copy, so it must not be kept
            // beyond this pass of the loop. A number changed in imprime is the one depois sees, as
            // both get the same d.
            DevolucaoEmCurso d{rd, *devolucoes, *itens, numero};
            membro.imprime(d);
            // Writes the row's NOTA_ENTRADA rather than d.numero, so a change made by imprime does
            // not reach this write.
            if (membro.numeroDaEntrada)
                GravaNumeroDaEntrada(*devolucoes, membro.programa);
            if (membro.depois)
                membro.depois(d);
        }
    });
    devolucoes->close();
}

} // namespace korva::familia_nota_devolucao
