/*
 * Builds the SQL for a selection of outgoing invoices, prints each one over printer forms and
 * stores its form number and printed mark. ImprimeNotasAvulsas drives a run: it prepares the
 * printer, opens the note query and takes the notes one by one through numbering, ImprimeNota and
 * marking, as LayoutAvulsa directs. ImprimeNota feeds the item rows to DistribuiItens through two
 * small adapters, and the page-break routines reach the layout's header and footer through one of
 * them. NotaAvulsa is the state they share: printer, both queries, page count and line counters.
 * The selection is read from KORVA.CLAUSULA_IN under CHAVE 0, so it has to be stored there before
 * a run.
 */
#include "layouts/manual/FamiliaNotaAvulsa.h"

#include "core/RepasseImpressao.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <cmath>

namespace korva::familia_nota_avulsa {

QString AlinhaDireita(const QString& texto, int tamanho) { return TRepasseImpressao::RetRec(texto, tamanho); }

// Pads with blanks and also cuts, so the answer has exactly tamanho characters: at 4, "AB" becomes
// "AB" and two blanks, and "ABCDE" becomes "ABCD".
QString CompletaDireita(const QString& texto, int tamanho) { return texto.leftJustified(tamanho, u' ', true); }

// Keeps the low six digits of a longer number and does not pad a shorter one: 1234567 gives
// "234567", 42 gives "42".
QString UltimosSeis(double numero)
{
    const QString texto = FormatFloat(QStringLiteral("0"), numero);
    return texto.size() > 6 ? texto.right(6) : texto;
}

// Cuts the text into pieces of largura characters, at most maximo of them; what lies beyond the
// last piece is dropped. With width 10 and maximum 5, 25 characters give pieces of 10, 10 and 5,
// and 20 characters give two with no empty third. An empty text gives an empty list, so the
// caller's piece loop does not run.
QStringList Fatias(const QString& texto, int largura, int maximo)
{
    QStringList fatias;
    // The product is taken in qsizetype, the type of size(), so a large width times k does not
    // overflow int.
    for (int k = 0; k < maximo && qsizetype(k) * largura < texto.size(); ++k)
        fatias << texto.mid(qsizetype(k) * largura, largura);
    return fatias;
}

// Pages needed for the lines, rounded up: 23 lines at 10 a page give 3, 20 give 2. A limit of zero
// or less answers 0 instead of dividing.
double OrcamentoPaginas(double linhas, int porPagina)
{
    if (porPagina <= 0)
        return 0;
    return std::ceil(linhas / porPagina);
}

// Walks the items of one note and prints each with its description pieces, counting every printed
// line in e. The rule r picks one of two regimes. With a budget, an item prints first and
// QuebraPaginaItens runs before each further piece and once after the last. Without one,
// QuebraPaginaTransporte runs before each line prints, and the line is advanced here. The two must
// not be mixed within a note, since each expects LinhaAtual and the counters at its own moment.
void DistribuiItens(EstadoPagina& e, const RegraQuebra& r, FolhaQuebra& folha, ItensDaArea& itens)
{
    const int linhas = itens.quantidade();
    e.LinhasItens += linhas;
    // The budget is taken from the item count alone, before any description is cut: 12 items at a
    // limit of 5 give 3 pages. Further description pieces raise LinhasItens later but do not
    // recompute this value here.
    e.PaginasRestantes = OrcamentoPaginas(linhas, r.limite);
    e.LinhaAtual = r.primeiraLinha;
    for (int k = 0; k < linhas; ++k) {
        // The row has to be current before anything else in the turn, because ImprimeItem and
        // Pedacos both read from it.
        itens.proximo();
        e.ItensNaPagina += 1;
        // Without a budget the line is counted, checked, then printed.
        if (!r.orcamento)
            QuebraPaginaTransporte(e, r, folha);
        // The value is added after the check above, so a carry printed by that check covers the
        // earlier items only. With items of 100 and 50, a break just before the second one sees
        // 100.
        e.ValorTransportado += itens.ImprimeItem(e.LinhaAtual);
        const QStringList pedacos = itens.Pedacos();
        for (qsizetype p = 0; p < pedacos.size(); ++p) {
            // The first piece shares the item's own line and needs no new count or check. An item
            // with three pieces therefore adds 3 to ItensNaPagina and 2 more to LinhasItens, which
            // already holds one for each item.
            if (p > 0) {
                if (!r.orcamento)
                    e.LinhaAtual += 1;
                e.ItensNaPagina += 1;
                e.LinhasItens += 1;
                if (r.orcamento)
                    QuebraPaginaItens(e, r, folha);
                else
                    QuebraPaginaTransporte(e, r, folha);
            }
            itens.ImprimePedaco(e.LinhaAtual, pedacos[p]);
        }
        // Closes the item. With a budget nothing in this function moves LinhaAtual, so the
        // movement is left to the break routine, which receives e; without one the next item
        // simply goes a line down.
        if (r.orcamento)
            QuebraPaginaItens(e, r, folha);
        else
            e.LinhaAtual += 1;
    }
}

// Prints the layout's marks at their fixed places. FolhaDaNota calls it on behalf of the break
// routines; an empty list prints nothing.
void AnulaTotais(TRDprint& rd, const Asteriscos& asteriscos)
{
    for (const Asterisco& a : asteriscos)
        rd.Imp(a.linha, a.coluna, a.texto);
}

// For layouts whose item area cannot continue on another form. A count equal to the limit still
// fits; one more refuses the note.
void RecusaAreaFixa(int linhas, int limite)
{
    if (linhas <= limite)
        return;
    // The rollback comes before the message, so an open transaction and its locks do not last
    // while the user reads the dialog. Outside a transaction there is nothing to undo.
    db::Session& sessao = *db::Session::defaultSession();
    if (sessao.inTransaction())
        sessao.rollback();
    ui::Dialogs::instance().message(QStringLiteral("A nota possui mais itens que o permitido!"),
                                    ui::MsgType::Information, ui::Ok);
    ui::Abort();
}

// ---- Queries ----

namespace {

// The text goes into the statement as it stands, between SELECT and the first column, so it must
// be valid SQL there and must not add a column. An empty text leaves no stray blank.
QString ComPrograma(const QString& programa) { return programa.isEmpty() ? QString() : programa + u' '; }

using Colunas = std::vector<std::pair<QString, QString>>;

// The select list of the note query as pairs of expression and alias. Layouts read by alias, so
// the aliases are the contract and the expressions may vary: c.substitui swaps the expression
// behind an alias and c.acrescenta adds columns at the end.
Colunas ColunasNota(const ConsultaNota& c)
{
    const QString semTransp = c.semTransportadora == ConsultaNota::SemTransportadora::OProprio ? QStringLiteral("'O PROPRIO'")
                              : c.semTransportadora == ConsultaNota::SemTransportadora::Branco ? QStringLiteral("' '")
                                                                                               : QStringLiteral("NULL");
    Colunas v;
    for (const char* nome :
         {"SEQUENCIAL_NOTA_SAIDA", "NOTA_SAIDA", "SEQUENCIAL_PEDIDO", "CODIGO_FORNECEDOR", "ESPECIE", "SERIE",
          "DATA_SAIDA", "DATA_EMISSAO", "TOTAL_PRODUTOS", "VALOR_TOTAL", "OBSERVACOES", "DESCONTO", "FRETE",
          "DESPESAS_ACESSORIAS", "OBSERVACOES_LIVROS_FISCAIS", "OBSERVACOES_CORPO", "OBSERVACOES_ADICIONAIS",
          "QUANTIDADE_VOLUMES", "ESPECIE_VOLUMES", "MARCA", "SITUACAO", "PRORROGACAO_VENCIMENTO", "DESCONTO_VALOR",
          "SEQUENCIAL_ROMANEIO", "SEQUENCIAL_LANCAMENTO", "PESO_BRUTO", "PESO_LIQUIDO", "CODIGO_EMPRESA",
          "PLACA_VEICULO"})
        v.emplace_back(QStringLiteral("NOTA_SAIDA.") + QLatin1String(nome), QLatin1String(nome));
    // Anything but 'C' gives '2', a NULL freight type included, since the comparison then falls to
    // ELSE.
    v.emplace_back(QStringLiteral("CASE WHEN NOTA_SAIDA.TIPO_FRETE = 'C' THEN '1' ELSE '2' END"), QStringLiteral("TIPO_FRETE"));
    v.emplace_back(QStringLiteral("E.NOME"), QStringLiteral("NOME_CLIENTE"));
    for (const char* nome :
         {"CODIGO_CLIENTE", "SEQUENCIAL_MODELO_ROTULO", "SEQUENCIAL_REGIAO_VENDA", "NOME_FANTAZIA", "E_MAIL",
          "CEP_COBRANCA", "CIDADE_COBRANCA", "CAIXA_POSTAL", "BAIRRO_COBRANCA", "UF_COBRANCA", "E_MAIL_COBRANCA",
          "FONE_COBRANCA", "FAX_COBRANCA", "CAIXA_POSTAL_COBRANCA", "TIPO_PESSOA", "CGC_MATRIZ",
          "CODIGO_CONTA_CONTABIL", "SUFRAMA", "LIMITE_CREDITO", "PONTO_REFERENCIA"})
        v.emplace_back(QStringLiteral("CLIENTE.") + QLatin1String(nome), QLatin1String(nome));
    v.emplace_back(QStringLiteral("CLIENTE.RAZAO_SOCIAL"), QStringLiteral("RAZAO_SOCIAL_CLIENTE"));
    v.emplace_back(QStringLiteral("CLIENTE.FAX"), QStringLiteral("FAX_CLIENTE"));
    v.emplace_back(QStringLiteral("concat(CLIENTE.ENDERECO_COBRANCA, ' ', CLIENTE.NUMERO_COBRANCA)"),
                   QStringLiteral("ENDERECO_COBRANCA"));
    // Chooses between the rural property's data and the entity's. The SQL tests for NULL first, so
    // the arguments go in as (sem, com), the reverse of the parameter order. Swapping them would
    // print the entity's address on notes that have a property.
    const auto porPropriedade = [](const QString& com, const QString& sem) {
        return QStringLiteral("CASE WHEN NOTA_SAIDA.ID_PROPRIEDADE_RURAL IS NULL THEN %1 ELSE %2 END").arg(sem, com);
    };
    const QString estrangeiro = QStringLiteral("E.UF = 'EX'");
    // Blanks a column for an entity whose state is 'EX'. For the fields wrapped in porPropriedade
    // it acts only on the entity's branch; a property's own value is kept.
    const auto semEstrangeiro = [&](const QString& coluna) {
        return QStringLiteral("CASE WHEN %1 THEN NULL ELSE %2 END").arg(estrangeiro, coluna);
    };
    v.emplace_back(porPropriedade(QStringLiteral("concat(PR.ENDERECO, ' ', PR.NUMERO)"),
                                  QStringLiteral("concat(E.ENDERECO, ' ', E.NUMERO)")),
                   QStringLiteral("ENDERECO_CLIENTE"));
    v.emplace_back(porPropriedade(QStringLiteral("NULL"), QStringLiteral("E.BAIRRO")), QStringLiteral("BAIRRO_CLIENTE"));
    v.emplace_back(porPropriedade(QStringLiteral("CID.DESCRICAO"), QStringLiteral("E.CIDADE")),
                   QStringLiteral("CIDADE_CLIENTE"));
    v.emplace_back(porPropriedade(QStringLiteral("PR.CEP"), semEstrangeiro(QStringLiteral("E.CEP"))),
                   QStringLiteral("CEP_CLIENTE"));
    v.emplace_back(porPropriedade(QStringLiteral("CID.UF"), semEstrangeiro(QStringLiteral("E.UF"))),
                   QStringLiteral("UF_CLIENTE"));
    v.emplace_back(porPropriedade(QStringLiteral("PR.INSCRICAO_PRODUTOR"), semEstrangeiro(QStringLiteral("E.RG_INSCRICAO"))),
                   QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE"));
    // Two sources for the tax number. Under 'METODO_C' the entity's number loses its dots, dashes
    // and slashes, so '12.345.678/0001-90' becomes '12345678000190'; otherwise CLIENTE.CGC comes
    // as stored. Each branch tests 'EX' on its own table. With no configuration row the comparison
    // is NULL and the second branch applies.
    v.emplace_back(QStringLiteral("CASE WHEN CFG.CALCULO_FATURAMENTO = 'METODO_C' THEN "
                                  "CASE WHEN E.UF = 'EX' THEN NULL "
                                  "ELSE replace(replace(replace(E.CPF_CNPJ, '.', ''), '-', ''), '/', '') END "
                                  "ELSE CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE CLIENTE.CGC END END"),
                   QStringLiteral("CGC_CLIENTE"));
    v.emplace_back(semEstrangeiro(QStringLiteral("E.FONE")), QStringLiteral("FONE_CLIENTE"));
    v.emplace_back(QStringLiteral("TC.DESCRICAO"), QStringLiteral("RAMO_ATIVIDADE"));
    v.emplace_back(QStringLiteral("NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA"), QStringLiteral("SEQUENCIAL_TRANSPORTADORA"));
    // The replacement text stands only for a note without a carrier key. A key that finds no
    // carrier row gives NULL, because T comes from a LEFT JOIN.
    v.emplace_back(QStringLiteral("CASE WHEN NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA IS NULL THEN %1 "
                                  "ELSE T.RAZAO_SOCIAL END")
                       .arg(semTransp),
                   QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA"));
    v.emplace_back(QStringLiteral("concat(T.ENDERECO, ' ', T.NUMERO)"), QStringLiteral("ENDERECO_TRANSPORTADORA"));
    for (const char* nome : {"BAIRRO", "CIDADE", "CEP", "UF", "CGC"})
        v.emplace_back(QStringLiteral("T.") + QLatin1String(nome), QLatin1String(nome) + QStringLiteral("_TRANSPORTADORA"));
    v.emplace_back(QStringLiteral("T.INSCRICAO_ESTADUAL"), QStringLiteral("INSCRICAO_ESTADUAL_TRANSP"));
    v.emplace_back(QStringLiteral("T.TELEFONE"), QStringLiteral("FONE_TRANSPORTADORA"));
    v.emplace_back(QStringLiteral("T.FAX"), QStringLiteral("FAX_TRANSPORTADORA"));
    // The same column as OBSERVACOES_CORPO under a second alias. Replacing one through c.substitui
    // leaves the other as it was.
    v.emplace_back(QStringLiteral("NOTA_SAIDA.OBSERVACOES_CORPO"), QStringLiteral("OBSERVACAO_NOTA"));
    v.emplace_back(QStringLiteral("CP.DESCRICAO"), QStringLiteral("DESCRICAO_CATEGORIA"));
    const QString chave = QStringLiteral("NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA");
    v.emplace_back(QStringLiteral("KORVA_VEN.CODIGO_NATUREZA(%1)").arg(chave), QStringLiteral("CODIGO_NATUREZA_OPERACAO"));
    v.emplace_back(QStringLiteral("KORVA_VEN.DESCRICAO_NATUREZA(%1)").arg(chave),
                   QStringLiteral("DESCRICAO_NATUREZA_OPERACAO"));
    v.emplace_back(QStringLiteral("KORVA_FIS.ALIQUOTA_ICMS(%1)").arg(chave), QStringLiteral("ALIQUOTA_ICMS"));
    v.emplace_back(QStringLiteral("KORVA_FIS.BASE_ICMS(%1)").arg(chave), QStringLiteral("BASE_ICMS"));
    v.emplace_back(QStringLiteral("KORVA_FIS.VALOR_ICMS(%1)").arg(chave), QStringLiteral("IMPOSTO_ICMS"));
    // The stored IPI value steps in only when the function answers exactly 0; a NULL answer stays
    // NULL. One arg() call fills both %1 places.
    v.emplace_back(QStringLiteral("CASE WHEN KORVA_FIS.VALOR_IPI(%1) = 0 THEN NOTA_SAIDA.VALOR_IPI "
                                  "ELSE KORVA_FIS.VALOR_IPI(%1) END")
                       .arg(chave),
                   QStringLiteral("VALOR_TOTAL_IPI"));
    // Aliases match without regard to case, and an alias that matches no column is passed over in
    // silence. The additions come after this loop, so a replacement never touches them.
    for (const auto& [expressao, alias] : c.substitui)
        for (auto& coluna : v)
            if (coluna.second.compare(alias, Qt::CaseInsensitive) == 0)
                coluna.first = expressao;
    for (const auto& coluna : c.acrescenta)
        v.push_back(coluna);
    return v;
}

} // namespace

QStringList SqlNotas(const ConsultaNota& c)
{
    QStringList sql{QStringLiteral("SELECT ") + ComPrograma(c.programa)};
    const Colunas colunas = ColunasNota(c);
    // The three texts go through a single arg() call, so a percent sign inside an expression is
    // not taken for a placeholder. The last column gets no comma.
    for (std::size_t k = 0; k < colunas.size(); ++k)
        sql << QStringLiteral("       %1 %2%3").arg(colunas[k].first, colunas[k].second,
                                                   k + 1 < colunas.size() ? QStringLiteral(",") : QString());
    // CLIENTE, ENTIDADE and CATEGORIA_PEDIDO are inner joins: a note lacking one of those rows is
    // not selected. The property, its postal code and its city form a chain of LEFT JOINs, so
    // notes without a property stay. CFG must hold one row: more would repeat every note, and none
    // would empty the result unless semConfiguracao asks for the LEFT JOIN.
    sql << QStringLiteral("  FROM KORVA_MAT.NOTA_SAIDA NOTA_SAIDA")
        << QStringLiteral("  JOIN KORVA_FIN.CLIENTE CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE")
        << QStringLiteral("  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = CLIENTE.ID_ENTIDADE")
        << QStringLiteral("  LEFT JOIN KORVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA")
        << QStringLiteral("  LEFT JOIN KORVA_FIN.TIPO_CLIENTE TC ON TC.SEQUENCIAL_TIPO_CLIENTE = CLIENTE.SEQUENCIAL_TIPO_CLIENTE")
        << QStringLiteral("  LEFT JOIN %1 PR ON PR.ID_PROPRIEDADE_RURAL = NOTA_SAIDA.ID_PROPRIEDADE_RURAL").arg(c.propriedade)
        << QStringLiteral("  LEFT JOIN KORVA_FIN.CEP CEP ON CEP.CEP = PR.CEP")
        << QStringLiteral("  LEFT JOIN KORVA_FIN.CIDADE CID ON CID.CODIGO_CIDADE = CEP.CODIGO_CIDADE")
        << QStringLiteral("  JOIN KORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO")
        << (c.semConfiguracao ? QStringLiteral("  LEFT JOIN KORVA.CONFIG_KORVA CFG ON TRUE")
                              : QStringLiteral("  CROSS JOIN KORVA.CONFIG_KORVA CFG"));
    // The layout's joins come after the fixed ones, so they may refer to the aliases above, but
    // not to EMP, which is joined below.
    sql << c.juncoes;
    if (c.empresa)
        sql << QStringLiteral("  JOIN KORVA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = NOTA_SAIDA.CODIGO_EMPRESA");
    sql << QStringLiteral(" WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0)");
    if (c.filtraOrigem)
        sql << QStringLiteral("   AND NOTA_SAIDA.ORIGEM = 'M'");
    sql << QStringLiteral(" ORDER BY NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA");
    return sql;
}

// The item query of one note, with the same expression and alias pairs for additions. The product
// and tax classification columns exist only when c.produto is set, so a layout that reads
// CLASSIFICACAO_FISCAL has to ask for it.
QStringList SqlItens(const ConsultaItens& c)
{
    // P is joined only with c.produto, so the weight unit needs both flags; alone, unidadePeso
    // would name a table the statement does not have.
    const QString unidade = c.produto && c.unidadePeso ? QStringLiteral("coalesce(P.CODIGO_UNIDADE_PESO, I.CODIGO_UNIDADE_MEDIDA)")
                                                       : QStringLiteral("I.CODIGO_UNIDADE_MEDIDA");
    const QString codigo = c.codigoProduto.isEmpty() ? QStringLiteral("I.CODIGO_PRODUTO")
                                                     : c.codigoProduto + QStringLiteral(" CODIGO_PRODUTO");
    // Decides what a NULL unit does to the unit price. With unitarioComUnidade it counts as '0'
    // and the price becomes 0; otherwise NULL = '0' is not true and the price stays. The quantity
    // below follows the second way in both cases.
    const QString semUnitario = c.unitarioComUnidade
                                    ? QStringLiteral("coalesce(I.CODIGO_UNIDADE_MEDIDA, '0') = '0'")
                                    : QStringLiteral("I.CODIGO_UNIDADE_MEDIDA = '0'");
    QStringList sql{
        QStringLiteral("SELECT ") + ComPrograma(c.programa) + codigo +
            QStringLiteral(", I.DESCRICAO, I.PESO, I.VALOR_TOTAL, I.INSS, I.IRRF, I.IPI, I.IPI_VALOR, I.ICMS,"),
        QStringLiteral("       I.CODIGO_SITUACAO_TRIBUTARIA,"),
        QStringLiteral("       CASE WHEN I.CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE I.QUANTIDADE END QUANTIDADE,"),
        QStringLiteral("       CASE WHEN %1 THEN 0 ELSE I.VALOR_UNITARIO END VALOR_UNITARIO,").arg(semUnitario),
        QStringLiteral("       %1 CODIGO_UNIDADE_MEDIDA").arg(unidade)};
    for (const auto& [expressao, alias] : c.acrescenta)
        sql << QStringLiteral("     , %1 %2").arg(expressao, alias);
    if (c.produto)
        sql << QStringLiteral("     , CF.CODIGO_CLASSIFICACAO, CF.CODIGO_NCM CLASSIFICACAO_FISCAL");
    sql << QStringLiteral("  FROM KORVA_MAT.ITEM_NOTA_SERVICO I");
    if (c.produto)
        sql << QStringLiteral("  LEFT JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_PRODUTO = I.CODIGO_PRODUTO")
            << QStringLiteral("  LEFT JOIN KORVA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL");
    sql << c.juncoes;
    // ImprimeNota binds SEQ_NOTA before each opening; renaming it here means changing it there
    // too.
    sql << QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA");
    // No type selects all items. Only an exact "S" selects 'S'; any other text, a lower-case "s"
    // included, selects 'P', so the caller's text never reaches the SQL.
    if (!c.tipo.isEmpty())
        sql << QStringLiteral("   AND I.TIPO = '%1'").arg(QChar(c.tipo == QLatin1String("S") ? u'S' : u'P'));
    sql << QStringLiteral(" ORDER BY ") + (c.ordem.isEmpty() ? QStringLiteral("I.SEQUENCIAL_ITEM_NOTA_SERVICO") : c.ordem);
    return sql;
}

QString InscricaoEstadual(const QString& inscricao, const QString& tipoPessoa, const QString& uf)
{
    db::Query ie;
    ie.setSql(QStringLiteral("Select korva.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) "
                             "INSCRICAO_ESTADUAL_CLIENTE From DUAL"));
    ie.paramByName(QStringLiteral("inscricao")).setAsString(inscricao);
    ie.paramByName(QStringLiteral("tipo_pessoa")).setAsString(tipoPessoa);
    ie.paramByName(QStringLiteral("uf")).setAsString(uf);
    ie.open();
    return Texto(ie, "INSCRICAO_ESTADUAL_CLIENTE");
}

// The receivable titles of one note. The configuration decides which due date is shown, while the
// order follows the current one. The parameter is sequencial_nota_saida, not the SEQ_NOTA of the
// item query.
QStringList SqlTitulos(const QString& programa)
{
    return {QStringLiteral("SELECT ") + ComPrograma(programa) +
                QStringLiteral("CASE WHEN CFG.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN T.DATA_VENCIMENTO_ORIGINAL "
                               "ELSE T.DATA_VENCIMENTO END DATA_VENCIMENTO,"),
            QStringLiteral("       T.VALOR, T.NUMERO_TITULO"),
            QStringLiteral("  FROM KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R"),
            QStringLiteral("  JOIN KORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
            QStringLiteral("  LEFT JOIN KORVA_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
            QStringLiteral("  CROSS JOIN KORVA.CONFIG_KORVA CFG"),
            QStringLiteral(" WHERE R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
            QStringLiteral(" ORDER BY T.DATA_VENCIMENTO")};
}

// The notices tied to the ICMS group of each product, matched by order category, region of the
// client's state and tax situation. DISTINCT gives a notice shared by five items once, and texts
// of blanks alone are left out.
QStringList SqlObservacoesIcms(const QString& programa)
{
    return {QStringLiteral("SELECT DISTINCT ") + ComPrograma(programa) + QStringLiteral("IGI.OBSERVACAO"),
            QStringLiteral("  FROM KORVA_MAT.ITEM_NOTA_SERVICO I"),
            QStringLiteral("  JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"),
            QStringLiteral("  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"),
            QStringLiteral("  JOIN KORVA_MAT.ESTADO EST ON EST.UF = C.UF"),
            QStringLiteral("  JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_PRODUTO = I.CODIGO_PRODUTO"),
            QStringLiteral("  JOIN KORVA_VEN.ITEM_GRUPO_ICMS IGI ON IGI.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS"),
            QStringLiteral("   AND IGI.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO"),
            QStringLiteral("   AND IGI.DESTINO = EST.CODIGO_REGIAO_UF"),
            QStringLiteral("   AND IGI.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA"),
            QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
            QStringLiteral("   AND coalesce(trim(IGI.OBSERVACAO), '') <> ''")};
}

// The observation is cut to 20 characters before DISTINCT applies, so rows that differ only beyond
// that point come out as one.
QStringList SqlTributacao(const QString& programa)
{
    return {QStringLiteral("SELECT DISTINCT ") + ComPrograma(programa) +
                QStringLiteral("CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO,"),
            QStringLiteral("       substr(OBSERVACOES, 1, 20) OBSERVACOES"),
            QStringLiteral("  FROM KORVA_FIS.TRIBUTACAO_SAIDA"),
            QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
            QStringLiteral("   AND CODIGO_TIPO_IMPOSTO = 1"),
            QStringLiteral("   AND CODIGO_TIPO_TRIBUTACAO = 1")};
}

// The distinct tax classifications among a note's items. The LEFT JOINs keep items without a
// product or classification, which together yield one row of NULLs. ORDER BY 1, 2 goes by
// position, so both codes must remain the first two columns.
QStringList SqlLegenda(const QString& programa, const QString& aliasNcm)
{
    const QString ncm = aliasNcm.isEmpty() ? QString() : u' ' + aliasNcm;
    return {QStringLiteral("SELECT DISTINCT ") + ComPrograma(programa) + QStringLiteral("CF.CODIGO_CLASSIFICACAO, CF.CODIGO_NCM") + ncm,
            QStringLiteral("  FROM KORVA_MAT.ITEM_NOTA_SERVICO I"),
            QStringLiteral("  LEFT JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_PRODUTO = I.CODIGO_PRODUTO"),
            QStringLiteral("  LEFT JOIN KORVA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL"),
            QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
            QStringLiteral(" ORDER BY 1, 2")};
}

// One company stands for the whole selection: with notes of companies 1 and 3 the answer is 3. The
// aggregate returns a row even for an empty selection, with NULL in it.
double EmpresaDaSelecao()
{
    db::Query q;
    q.setSql(QStringList{QStringLiteral(" SELECT max(codigo_empresa) codigo_empresa"),
                         QStringLiteral("   FROM KORVA_MAT.NOTA_SAIDA"),
                         QStringLiteral("  WHERE SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0)")});
    q.open();
    return Numero(q, "codigo_empresa");
}

// Hands the run to the routine listed for the selection's company. With no match it returns and
// the caller prints by itself. Nothing is returned when a routine did run; the Abort after it is
// what keeps the caller from going on to print the same notes.
void DespachaEmpresa(QObject* owner, TRDprint* rd, const std::vector<std::pair<double, RotinaAvulsa>>& irmas)
{
    const double empresa = EmpresaDaSelecao();
    // The comparison is between doubles, which is exact for whole company codes.
    for (const auto& [codigo, rotina] : irmas)
        if (codigo == empresa) {
            rotina(owner, rd);
            ui::Abort();
        }
}

// Prints the closing fields by position. A row without a field name prints its fixed text, a Texto
// field prints as read without being fitted to largura, and the numeric forms are right-aligned in
// it, with two decimals for Valor and three for the other.
void ImprimeCamposFinais(TRDprint& rd, db::Dataset& nota, const std::vector<CampoFinal>& campos)
{
    using F = CampoFinal::Forma;
    for (const CampoFinal& c : campos) {
        QString texto = c.fixo;
        if (c.campo && c.forma == F::Texto)
            texto = Texto(nota, c.campo);
        else if (c.campo)
            texto = AlinhaDireita(FormatFloat(c.forma == F::Valor ? QStringLiteral("###,###,##0.00")
                                                                  : QStringLiteral("#,##0.000"),
                                              Numero(nota, c.campo)),
                                  c.largura);
        rd.Imp(c.linha, c.coluna, texto);
    }
}

// These three forward to the outbound family, so both families read a field, and a NULL in it, the
// same way.
QString Texto(db::Dataset& q, const char* campo) { return familia_nota_saida::Texto(q, campo); }
double Numero(db::Dataset& q, const char* campo) { return familia_nota_saida::Numero(q, campo); }
bool Nulo(db::Dataset& q, const char* campo) { return familia_nota_saida::Nulo(q, campo); }

// ---- The run ----

namespace {

// Lets the page-break routines, which know nothing of the layout, void totals, print the footer
// number, change form and print the header. It holds references only, so the note and the layout
// must outlive it.
class FolhaDaNota : public FolhaQuebra {
public:
    FolhaDaNota(NotaAvulsa& n, const LayoutAvulsa& l) : m_n(n), m_l(l) {}
    void Imp(int linha, int coluna, const QString& texto) override { m_n.rd.Imp(linha, coluna, texto); }
    // The qualified name is needed: inside the class, the plain name finds this member, which
    // takes no arguments, and hides the free function.
    void AnulaTotais() override { familia_nota_avulsa::AnulaTotais(m_n.rd, m_l.asteriscos); }
    void NumeroRodape() override { m_l.numeroRodape(m_n); }
    // The page count moves together with the form, so a header printed after the change already
    // sees the new page in n.pagina.
    void Novapagina() override
    {
        m_n.rd.Novapagina();
        ++m_n.pagina;
    }
    void ImprimeCabecalhoNota() override { m_l.cabecalho(m_n); }

private:
    NotaAvulsa& m_n;
    const LayoutAvulsa& m_l;
};

// Serves the open item query to DistribuiItens. It works for one pass: m_primeiro is never set
// again, so each note needs a new object, and the query must be open before quantidade is asked.
class ItensDaConsulta : public ItensDaArea {
public:
    ItensDaConsulta(NotaAvulsa& n, const LayoutAvulsa& l) : m_n(n), m_l(l) {}
    int quantidade() override { return m_n.itens.recordCount(); }
    void proximo() override
    {
        // The first call places the cursor on the first row instead of advancing; a plain next()
        // would skip that item.
        if (m_primeiro)
            m_n.itens.first();
        else
            m_n.itens.next();
        m_primeiro = false;
    }
    // The line argument is not needed: DistribuiItens works on n.estado itself, so the layout
    // finds the same line in LinhaAtual. The answer feeds ValorTransportado.
    double ImprimeItem(int) override
    {
        m_l.item(m_n, m_n.itens);
        return Numero(m_n.itens, "VALOR_TOTAL");
    }
    QStringList Pedacos() override
    {
        // The text is cleaned before it is cut, so the cuts fall on what will print; cutting first
        // could leave pieces shorter than the column. With width 40 and 3 pieces, a cleaned text
        // of 130 characters prints 120 and loses the last 10.
        return Fatias(UmaLinha(RemoveCaracteresEspeciais(Texto(m_n.itens, "DESCRICAO"))), m_l.larguraDescricao,
                      m_l.fatiasDescricao);
    }
    void ImprimePedaco(int linha, const QString& pedaco) override
    {
        ImprimeItem(m_n.rd, linha, m_l.colunaDescricao, pedaco, m_l.fonteItens);
    }

private:
    // An empty font set means the layout named none, and the text goes out through Imp without
    // one.
    static void ImprimeItem(TRDprint& rd, int linha, int coluna, const QString& texto, TFontes fontes)
    {
        if (fontes == TFontes{})
            rd.Imp(linha, coluna, texto);
        else
            rd.ImpF(linha, coluna, texto, fontes);
    }

    NotaAvulsa& m_n;
    const LayoutAvulsa& m_l;
    bool m_primeiro = true;
};

// Prints one note from header to footer. inicioNota comes before the first header so that what it
// prepares is there for it. A layout with its own areaItens takes over the whole item area: the
// item query is then neither bound nor opened here, and only the last-page and footer steps are
// shared.
void ImprimeNota(NotaAvulsa& n, const LayoutAvulsa& l)
{
    FolhaDaNota folha(n, l);
    if (l.inicioNota)
        l.inicioNota(n);
    l.cabecalho(n);
    if (l.areaItens) {
        l.areaItens(n, folha);
        l.ultimaPagina(n);
        l.numeroRodape(n);
        return;
    }
    db::Query& item = n.itens;
    // The query object is shared by all notes of the run. Closing, binding and opening again is
    // what brings in this note's rows; a query left open would still hold the previous ones.
    item.close();
    item.paramByName(QStringLiteral("SEQ_NOTA")).setAsFloat(Numero(n.nota, "SEQUENCIAL_NOTA_SAIDA"));
    item.open();
    ItensDaConsulta itens(n, l);
    DistribuiItens(n.estado, l.quebra, folha, itens);
    // The item rows are gone from here on, so ultimaPagina and numeroRodape have to work from the
    // note and the accumulated state.
    item.close();
    l.ultimaPagina(n);
    l.numeroRodape(n);
}

} // namespace

// True only when the setting holds a number and that number is 0. Text that is not a number
// answers false. Null is tested on its own, since a typed null can convert to 0 and report
// success.
bool NumeraSobTrava()
{
    const QVariant v = BuscaConfig(QStringLiteral("controla_formulario"));
    bool ok = false;
    const double n = v.toDouble(&ok);
    return !v.isNull() && ok && n == 0;
}

// Picks the number a note prints with. Without numbering, or for a note already in situation 'I',
// it is the stored one, so a reprint keeps its number. Otherwise the next number is read, and
// nothing is stored here: MarcaImpressa does that after the pages.
double NumeroDoFormulario(db::Dataset& nota, bool numera, bool preview, bool pulaSeisZeros, const QString& programa)
{
    const double proprio = Numero(nota, "NOTA_SAIDA");
    if (!numera || Texto(nota, "SITUACAO") == QLatin1String("I"))
        return proprio;
    // The lock lasts until the number is stored: the write-back's commit.
    if (!preview)
        familia_nota_saida::TravaSequencia(*db::Session::defaultSession(), QString());
    // The read must follow the lock, or two stations could be given the same number. A preview
    // reads without locking, so its number is only a forecast.
    const double numero = familia_nota_saida::ProximaNota(Numero(nota, "CODIGO_EMPRESA"), programa);
    return pulaSeisZeros ? familia_nota_saida::PulaSeisZeros(numero) : numero;
}

// Stores the result of a printing through a database function. The optional uf has three states:
// absent leaves the column alone (grava_uf false), present but null writes NULL, and present with
// a value writes it. It does not commit; the callers do.
void MarcaImpressa(double numero, double empresa, double sequencialNota, bool numera, const QString& programa,
                   bool contador, const std::optional<QVariant>& uf)
{
    db::Query marca;
    marca.setSql(QStringLiteral("SELECT ") + ComPrograma(programa) + QStringLiteral("korva_mat.pkg_nota_saida__marca_avulsa("
                                ":nota::numeric, :empresa::numeric, :sequencial_nota_saida::numeric, "
                                ":numera::boolean, :grava_uf::boolean, :uf::varchar)"));
    marca.paramByName(QStringLiteral("grava_uf")).setValue(uf.has_value());
    marca.paramByName(QStringLiteral("uf")).setValue(uf ? *uf : QVariant());
    marca.paramByName(QStringLiteral("nota")).setAsFloat(numero);
    // No company: the counter's update finds no row.
    if (contador)
        marca.paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
    else
        marca.paramByName(QStringLiteral("empresa")).setValue(QVariant());
    marca.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(sequencialNota);
    marca.paramByName(QStringLiteral("numera")).setValue(numera);
    marca.execSQL();
}

// Numbers and marks a note before its first page. The order is fixed: lock, read the next number,
// store it, commit. The number is used up even if the printing then fails.
double NumeraAntesDaImpressao(db::Dataset& nota, const LayoutAvulsa& l)
{
    db::Session& sessao = *db::Session::defaultSession();
    familia_nota_saida::TravaSequencia(sessao, l.programaNumero);
    const double numero =
        familia_nota_saida::PulaSeisZeros(familia_nota_saida::ProximaNota(Numero(nota, "CODIGO_EMPRESA"), l.programaNumero));
    const QString uf = Texto(nota, "UF_CLIENTE");
    // An empty state is passed as a present null, so it is written as NULL; an absent optional
    // would leave the old value. A layout's own ufDaMarca takes precedence over the client's
    // state.
    MarcaImpressa(numero, Numero(nota, "CODIGO_EMPRESA"), Numero(nota, "SEQUENCIAL_NOTA_SAIDA"), true, l.programaMarca,
                  true, l.ufDaMarca ? l.ufDaMarca(nota) : std::optional<QVariant>(uf.isEmpty() ? QVariant() : QVariant(uf)));
    // Committing here ends the lock before the pages go out, so other stations do not wait for
    // this printer.
    sessao.commit();
    return numero;
}

// Sets the printed situation, and series 'U' when asked, without touching the note's number or a
// company counter. Repeating it on the same note changes nothing further.
void MarcaSimples(double sequencialNota, bool serieU)
{
    db::Query marca;
    if (serieU)
        marca.setSql(QStringList{QStringLiteral("UPDATE KORVA_MAT.NOTA_SAIDA "), QStringLiteral("   SET SITUACAO = 'I' ,"),
                                 QStringLiteral("       SERIE = 'U' "),
                                 QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :1 ")});
    else
        marca.setSql(QStringList{QStringLiteral("UPDATE KORVA_MAT.NOTA_SAIDA "), QStringLiteral("   SET SITUACAO = 'I' "),
                                 QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :1 ")});
    marca.paramByName(QStringLiteral("1")).setAsFloat(sequencialNota);
    marca.execSQL();
}

// Runs the whole print job for the stored selection. Printer settings come first because they must
// stand before Abrir; then a single pass over the notes numbers, prints and marks each one.
// Whether anything is stored at all depends on grava.
void ImprimeNotasAvulsas(QObject* owner, TRDprint& rd, const LayoutAvulsa& l)
{
    (void)owner;
    int copias = 1;
    if (l.confirma && !ui::Dialogs::instance().printSetup(QStringLiteral("Imprimir"), copias))
        return;
    db::Session& sessao = *db::Session::defaultSession();
    if (l.geometria) {
        rd.TamanhoQteLinhas = l.linhas;
        rd.TamanhoQteColunas = l.colunas;
        rd.FonteTamanhoPadrao = l.fonte;
        // Without a value in the layout, the printer object keeps the lines per inch it came with;
        // the same holds for the spooler below.
        if (l.lpp)
            rd.TamanhoQteLPP = *l.lpp;
    }
    if (l.spooler)
        rd.UsaGerenciadorImpr = *l.spooler;
    if (l.abrePreview)
        rd.OpcoesPreview.Preview = true;
    rd.Abrir();
    // A cancelled setup discards the opened job. abortaSemSetup decides whether the caller is
    // stopped too or simply gets control back.
    if (l.setup && !rd.Setup()) {
        rd.Descartar();
        if (l.abortaSemSetup)
            ui::Abort();
        return;
    }
    // Nothing of a preview reaches paper: its forms are neither numbered nor
    // marked, unless the layout reaches paper only through its preview.
    const bool grava = !rd.OpcoesPreview.Preview || l.gravaNoPreview;
    // This holds the rule above: with the button active, forms could be printed from the preview
    // carrying forecast numbers that were never stored.
    if (!grava)
        rd.OpcoesPreview.BotaoImprimir = Inativo;
    familia_nota_saida::VerificaImpressora(rd);

    familia_nota_saida::ComGuarda(sessao, rd, [&] {
        db::Query nota;
        nota.setSql(SqlNotas(l.consultaNota));
        if (l.parametrosNota)
            l.parametrosNota(nota);
        db::Query itens;
        itens.setSql(SqlItens(l.consultaItens));
        // Read once before the loop, so all notes of the run follow the same numbering rule even
        // if the setting changes meanwhile.
        const bool controlaZero = NumeraSobTrava();
        double formularios = 0;
        nota.open();
        for (nota.first(); !nota.eof();) {
            // The page state is new for each note, so carried values and line counts start over;
            // only the printer and the two queries pass from note to note.
            NotaAvulsa n{rd, nota, itens, {}};
            const double empresa = Numero(nota, "CODIGO_EMPRESA");
            const double sequencial = Numero(nota, "SEQUENCIAL_NOTA_SAIDA");
            // Taken before numbering and printing, so the marking below still knows whether the
            // note was a reprint when its turn began.
            const bool reimpressao = Texto(nota, "SITUACAO") == QLatin1String("I");
            const bool porChamada = l.numeracao == LayoutAvulsa::Numeracao::Chamada;
            const bool propria = l.numeracao == LayoutAvulsa::Numeracao::Propria;
            const bool antes = l.numeracao == LayoutAvulsa::Numeracao::Antes;
            // Antes stores a new number first, but only for a real, first printing under control
            // or with numeraSempre; else it shows the stored one. Chamada uses the stored number
            // under control and otherwise counts the notes of the run from 0: 0, 1, 2. The
            // remaining modes go through NumeroDoFormulario, where Propria turns numbering off and
            // so keeps the note's own number.
            const double numero =
                antes ? (grava && !reimpressao && (controlaZero || l.numeraSempre) ? NumeraAntesDaImpressao(nota, l)
                                                                                   : Numero(nota, "NOTA_SAIDA"))
                : porChamada ? (controlaZero ? Numero(nota, "NOTA_SAIDA") : formularios)
                             : NumeroDoFormulario(nota, controlaZero && !propria, !grava, l.pulaSeisZeros, l.programaNumero);
            n.estado.NumeroFormulario = numero;
            ImprimeNota(n, l);
            if (antes) {
                // Read as not printed: marked again once its pages are out.
                if (grava && !reimpressao && l.marcaAposPaginas)
                    MarcaSimples(sequencial, false);
            } else if (grava && l.marcacao == LayoutAvulsa::Marcacao::Simples) {
                // Unlike the next branch, this one also marks reprints. Series 'U' is set when the
                // numbering is not under control.
                MarcaSimples(sequencial, !controlaZero);
            } else if (grava && !reimpressao) {
                // Number and mark are stored together, after the pages are out. A reprint skips
                // this, so neither its number nor the counter moves.
                sessao.startTransaction();
                MarcaImpressa(numero, empresa, sequencial, !propria, l.programaMarca, l.marcaContador);
                sessao.commit();
            }
            if (porChamada && !controlaZero)
                formularios += 1;
            // The cursor advances before the form does, so a new form starts only when another
            // note follows; three notes cause two changes here and no blank form at the end.
            nota.next();
            if (!nota.eof())
                rd.Novapagina();
        }
        nota.close();
    });
    // The job is closed once, after the last note, so the whole selection goes out as a single
    // job.
    rd.Fechar();
}

} // namespace korva::familia_nota_avulsa
