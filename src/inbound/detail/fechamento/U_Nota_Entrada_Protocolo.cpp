// The payment protocol of an inbound invoice: one section per payable title,
// with the supplier, the invoice, the title, the payee's bank account and
// the signatures.
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"

#include "db/Field.h"
#include "db/Query.h"
#include "framework/U_Preview.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "print/PageReport.h"
#include "print/PrintFormat.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <cmath>
#include <memory>

namespace korva {

namespace {

// One section is 94.7 high, in the same units as the page size and margins. It has to stay larger
// than the lowest element placed in montaProtocolo, the separator line at 94. bandOfRow also
// divides the usable page height by it, so a change here moves both the layout and the count of
// sections per page.
constexpr double kAlturaSecao = 94.7;
// The part after the semicolon is for negative amounts, which print in parentheses instead of with
// a minus sign.
const QString kValor = QStringLiteral("#,0.00;(#,0.00)");

// A number through a mask of digit places ("0" and "#"), left to right, the
// places left over taking the blank character.
QString mascara(const QString& mask, const QString& digitos, QChar branco)
{
    // Both place characters take the next digit in the same way, and everything else in the mask
    // is copied. With "000-###-#######" and a blank of "_", the digits 1234567 give
    // "123-456-7______". Digits beyond the last place of the mask are dropped.
    QString r;
    int i = 0;
    for (QChar c : mask) {
        if (c == u'0' || c == u'#')
            r += i < digitos.size() ? digitos.at(i++) : branco;
        else
            r += c;
    }
    return r;
}

// Gives the bare digits that mascara needs, with no separator or decimals. The value passes
// through a double, which holds whole numbers exactly up to about 9 quadrillion, more than the 14
// places of the longest mask used here.
QString inteiro(const QVariant& v)
{
    return v.isNull() ? QString() : QString::number(std::llround(v.toDouble()));
}

} // namespace

// Builds a union of two halves that share the same column list and joins, so that the columns line
// up by position. The aliases are a contract with montaProtocolo, which binds its elements to them
// by name. The first half takes titles that point straight at the invoice and skips those having a
// due-date link, so a linked title does not print a second time.
QString TF_Nota_Entrada_Detalhe_Novo::SqlProtocolo()
{
    // F is the title's supplier and DB is the payee, so the columns ending in _FAV may belong to
    // another registration than the supplier's columns. BANCO_FAV is NULL when the payee's bank
    // code is null or 0, and bandOfRow relies on that to hide the whole bank region.
    const QString colunas = QStringLiteral(
        "T.SEQUENCIAL_TITULO_PAGAR CHAVE, T.CODIGO_ESPECIE, T.NUMERO_TITULO TITULO, T.DATA_VENCIMENTO, T.DATA_EMISSAO,"
        " T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, T.CODIGO_BANCO, T.NUMERO_TITULO_BANCO,"
        " KORVA.FORMATA_CNPJ(F.CGC) CNPJ_FORNECEDOR, CONCAT(F.CODIGO_FORNECEDOR, ' - ', F.RAZAO_SOCIAL) RAZAO_SOCIAL_FORNECEDOR,"
        " F.NOME_FANTASIA FANTASIA_FORNECEDOR, CONCAT(F.ENDERECO, ', ', F.NUMERO) ENDERECO_FORNECEDOR1,"
        " CONCAT('CEP ', F.CEP, ' - ', F.BAIRRO, ' - ', F.CIDADE, ' - ', F.UF) ENDERECO_FORNECEDOR2,"
        " N.ESPECIE, N.NOTA_ENTRADA, N.DATA_ENTRADA DATA_ENTRADA_NOTA,"
        " CONCAT(C.SEQUENCIAL_CATEGORIA, ' - ', C.DESCRICAO) CATEGORIA_NOTA, T.VALOR VALOR_TITULO,"
        " N.VALOR_TOTAL VALOR_NOTA, T.OBSERVACAO, DB.NOME_VENDEDOR NOME_VENDEDOR_FAV,"
        " CASE WHEN NVL(DB.CODIGO_BANCO, 0) = 0 THEN NULL ELSE CONCAT(DB.CODIGO_BANCO, ' - ', B.NOME) END BANCO_FAV,"
        " DB.CODIGO_AGENCIA CODIGO_AGENCIA_FAV, DB.DIGITO_AGENCIA DIGITO_AGENCIA_FAV,"
        " DB.CONTA_CORRENTE CONTA_CORRENTE_FORNECEDOR_FAV, DB.DIGITO_CONTA_CORRENTE DIGITO_CONTA_CORRENTE_FAV");
    // The payee falls back to the supplier itself when the title names none. The bank is a left
    // join because a payee without a bank must still get its section; an inner join would drop the
    // title from the protocol.
    const QString juncoes = QStringLiteral(
        " JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA = N.SEQUENCIAL_CATEGORIA"
        " JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
        " JOIN KORVA_MAT.FORNECEDOR DB ON DB.CODIGO_FORNECEDOR = NVL(T.CODIGO_FAVORECIDO, T.CODIGO_FORNECEDOR)"
        " LEFT JOIN KORVA_FIN.BANCO B ON B.CODIGO_BANCO = DB.CODIGO_BANCO");
    // A title linked through the invoice's due dates prints under that link,
    // with the invoice it is linked to.
    return QStringLiteral("SELECT /*PRG #1754*/ X.* FROM (SELECT ") + colunas
           + QStringLiteral(" FROM KORVA_FIN.V_TITULO_PAGAR T"
                            " JOIN KORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA")
           + juncoes
           + QStringLiteral(" WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NVL(T.ORIGEM, ' ') <> 'A'"
                            "   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.VENCIMENTOS_NOTA V"
                            "                    WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"
                            " UNION ALL SELECT ")
           + colunas
           + QStringLiteral(" FROM KORVA_MAT.VENCIMENTOS_NOTA VN"
                            " JOIN KORVA_FIN.V_TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = VN.SEQUENCIAL_TITULO_PAGAR"
                            " JOIN KORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = VN.SEQUENCIAL_NOTA_ENTRADA")
           + juncoes
           + QStringLiteral(" WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NVL(T.ORIGEM, ' ') <> 'A'"
                            ") X ORDER BY X.DATA_VENCIMENTO, X.CHAVE");
}

// Lays out one detail band, sets how the fields turn into text and installs bandOfRow, which
// adapts the band to each row. Q_Protocolo must be open already, as the formats are set on its
// fields. The report keeps a pointer to that query and a callback into its own band, so both must
// live until the preview is done.
void TF_Nota_Entrada_Detalhe_Novo::montaProtocolo(print::PageReport& r)
{
    using print::ReportFont;
    // The page header, footer and column header are set to zero height, leaving the whole area
    // between the margins to the sections. The count of sections per page further down subtracts
    // only the margins and depends on this.
    r.title = QStringLiteral("Protocolo de Pagamento");
    r.dataset = Q_Protocolo;
    r.printIfEmpty = false;
    r.pageHeader.height = 0;
    r.pageFooter.height = 0;
    r.columnHeader.height = 0;
    print::ReportBand& b = r.detail;
    b.name = QStringLiteral("ppDetailBand1");
    b.height = kAlturaSecao;
    const ReportFont rotulo{QStringLiteral("Arial"), 8, true};
    const ReportFont texto{QStringLiteral("Arial"), 8};
    // These three helpers return the element they add, so that a caller can adjust a single one
    // afterwards, as the title does with its font size and the amount with its bold face.
    auto caixa = [&b](const char* nome, const QRectF& rect) {
        print::ReportElement e;
        e.kind = print::ReportElement::Kind::Box;
        e.name = QLatin1String(nome);
        e.rect = rect;
        return b.add(e);
    };
    auto legenda = [&](const char* nome, const QRectF& rect, const char* t,
                       Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
        // Captions are read as UTF-8 because several hold accented letters, such as "Emissão:".
        // Element and field names are plain ASCII, for which Latin-1 is enough.
        return b.text(QLatin1String(nome), rect, QString::fromUtf8(t), rotulo, a);
    };
    auto campo = [&](const char* nome, const QRectF& rect, const char* f,
                     Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
        // The element starts with empty text and gets its content from the named field. The name
        // must be one of the aliases in SqlProtocolo.
        print::ReportElement* e = b.text(QLatin1String(nome), rect, QString(), texto, a);
        e->field = QLatin1String(f);
        return e;
    };
    caixa("ppShape1", {0, 0, 190, 92});
    caixa("ppShape2", {2, 2, 186, 8});
    legenda("ppLabelTitulo", {2, 2, 186, 8}, "Protocolo de Pagamento", Qt::AlignCenter)->font.pointSize = 12;
    legenda("ppLabel1", {2, 12, 20, 5}, "Vencimento:");
    campo("ppDBTextVencimento", {22, 12, 22, 5}, "DATA_VENCIMENTO");
    legenda("ppLabel2", {46, 12, 12, 5}, "Chave:");
    campo("ppDBTextChave", {58, 12, 20, 5}, "CHAVE");
    campo("ppDBTextTitulo", {80, 12, 42, 5}, "TITULO");
    campo("ppDBTextEspecie", {124, 12, 16, 5}, "CODIGO_ESPECIE");
    caixa("ppShape3", {146, 11, 42, 7});
    campo("ppDBTextValorTitulo", {147, 12, 40, 5}, "VALOR_TITULO", Qt::AlignRight | Qt::AlignVCenter)->font.bold = true;
    legenda("ppLabel3", {2, 21, 12, 5}, "CNPJ:");
    campo("ppDBTextCnpj", {14, 21, 38, 5}, "CNPJ_FORNECEDOR");
    legenda("ppLabel4", {56, 21, 20, 5}, "Fornecedor:");
    campo("ppDBTextFornecedor", {76, 21, 112, 5}, "RAZAO_SOCIAL_FORNECEDOR");
    campo("ppDBTextFantasia", {76, 26, 112, 5}, "FANTASIA_FORNECEDOR");
    campo("ppDBTextEndereco1", {76, 31, 112, 5}, "ENDERECO_FORNECEDOR1");
    campo("ppDBTextEndereco2", {76, 36, 112, 5}, "ENDERECO_FORNECEDOR2");
    // The caption and its field form a pair that bandOfRow shows or hides together. It looks them
    // up by these exact names, so renaming one here means renaming it there.
    legenda("ppLabelVendedor", {56, 41, 20, 5}, "Vendedor:");
    campo("ppDBTextVendedor", {76, 41, 112, 5}, "NOME_VENDEDOR_FAV");
    legenda("ppLabel5", {2, 47, 16, 5}, "Emissão:");
    campo("ppDBTextEmissao", {18, 47, 22, 5}, "DATA_EMISSAO");
    legenda("ppLabel6", {42, 47, 16, 5}, "Empresa:");
    campo("ppDBTextEmpresa", {58, 47, 12, 5}, "CODIGO_EMPRESA");
    legenda("ppLabel7", {72, 47, 22, 5}, "Empresa Local");
    campo("ppDBTextEmpresaLocal", {94, 47, 12, 5}, "CODIGO_EMPRESA_LOCAL");
    legenda("ppLabel8", {108, 47, 12, 5}, "Banco:");
    campo("ppDBTextBanco", {120, 47, 12, 5}, "CODIGO_BANCO");
    legenda("ppLabel9", {134, 47, 24, 5}, "Número Boleto:");
    campo("ppDBTextBoleto", {158, 47, 30, 5}, "NUMERO_TITULO_BANCO");
    legenda("ppLabel10", {2, 53, 22, 5}, "Nota Entrada:");
    campo("ppDBTextEspecieNota", {24, 53, 10, 5}, "ESPECIE");
    campo("ppDBTextNota", {34, 53, 30, 5}, "NOTA_ENTRADA");
    legenda("ppLabel11", {66, 53, 22, 5}, "Data Entrada:");
    campo("ppDBTextDataEntrada", {88, 53, 22, 5}, "DATA_ENTRADA_NOTA");
    legenda("ppLabel12", {112, 53, 18, 5}, "Categoria:");
    campo("ppDBTextCategoria", {130, 53, 58, 5}, "CATEGORIA_NOTA");
    legenda("ppLabel13", {2, 59, 20, 5}, "Valor Nota:");
    campo("ppDBTextValorNota", {22, 59, 30, 5}, "VALOR_NOTA", Qt::AlignRight | Qt::AlignVCenter);
    // The payee's account: the region and everything in it.
    caixa("ppRegion1", {56, 58, 132, 12});
    // The names matter in this block: bandOfRow switches every element whose name starts with
    // "ppRegion" or ends with "Fav". An element added to the region needs one of the two, or it
    // stays visible when the payee has no bank.
    legenda("ppRegionBanco", {58, 59, 12, 5}, "Banco:");
    campo("ppDBTextBancoFav", {70, 59, 58, 5}, "BANCO_FAV");
    legenda("ppRegionAgencia", {130, 59, 14, 5}, "Agência:");
    campo("ppDBTextAgenciaFav", {144, 59, 18, 5}, "CODIGO_AGENCIA_FAV");
    legenda("ppRegionDigitoAgencia", {164, 59, 12, 5}, "Dígito:");
    campo("ppDBTextDigitoAgenciaFav", {176, 59, 10, 5}, "DIGITO_AGENCIA_FAV");
    legenda("ppRegionConta", {130, 64, 14, 5}, "Conta:");
    campo("ppDBTextContaFav", {144, 64, 18, 5}, "CONTA_CORRENTE_FORNECEDOR_FAV");
    legenda("ppRegionDigitoConta", {164, 64, 12, 5}, "Dígito:");
    campo("ppDBTextDigitoContaFav", {176, 64, 10, 5}, "DIGITO_CONTA_CORRENTE_FAV");
    caixa("ppShape4", {2, 72, 108, 18});
    legenda("ppLabel14", {3, 72, 40, 4}, "Observações");
    print::ReportElement* obs = campo("ppDBMemoObservacao", {3, 76, 106, 13}, "OBSERVACAO",
                                      Qt::AlignLeft | Qt::AlignTop);
    // The notes are free text and may need several lines. The field is 13 high from 76, so it ends
    // at 89, just inside the box that closes at 90.
    obs->wordWrap = true;
    const char* const assinaturas[][2] = {{"ppLineRecepcao", "Recepção"},
                                          {"ppLineConferencia", "Conferência"},
                                          {"ppLineAutorizacao", "Autorização"}};
    // The signature lines start at 114, 139 and 164 and are 23 wide, which leaves a gap of 2
    // between them. The last one ends at 187, inside the outer box of 190.
    for (int i = 0; i < 3; ++i) {
        const double x = 114 + i * 25.0;
        b.line(QLatin1String(assinaturas[i][0]), {x, 84, 23, 0});
        b.text(QLatin1String(assinaturas[i][0]) + QStringLiteral("Legenda"), {x, 85, 23, 4},
               QString::fromUtf8(assinaturas[i][1]), texto, Qt::AlignCenter);
    }
    b.line(QStringLiteral("ppLine1"), {0, 94, 190, 0});

    // Numbers by the company's country; dates as dates.
    const bool iva = Lista->Q_ConfigKorva->active() && !Lista->Q_ConfigKorva->isEmpty()
                     && Lista->Q_ConfigKorva->fieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).asFloat() == 5860;
    // The formats belong to the query's fields and not to the report elements, so they also decide
    // the text that displayTextAt returns.
    for (const char* c : {"VALOR_TITULO", "VALOR_NOTA"})
        Q_Protocolo->fieldByName(QLatin1String(c)).setDisplayFormat(kValor);
    for (const char* c : {"DATA_VENCIMENTO", "DATA_EMISSAO", "DATA_ENTRADA_NOTA"})
        Q_Protocolo->fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    // With iva set, the 14 digits 12345678901234 print as "123-456-7890123-4"; otherwise the title
    // number prints as a plain number. Null is tested first because the mask would still print its
    // dashes for an empty string.
    Q_Protocolo->fieldByName(QStringLiteral("TITULO")).onGetText = [iva](const db::Field&, const QVariant& v, int) {
        if (v.isNull())
            return QString();
        return iva ? mascara(QStringLiteral("000-###-#######-#"), inteiro(v), u' ')
                   : FormatFloat(QStringLiteral("#;0;"), v.toDouble());
    };
    // The invoice number gets a handler only in this case and otherwise keeps the field's usual
    // text. Its mask has 13 places, one group fewer than the title's, and marks unused places with
    // an underscore.
    if (iva)
        Q_Protocolo->fieldByName(QStringLiteral("NOTA_ENTRADA")).onGetText = [](const db::Field&, const QVariant& v,
                                                                                int) {
            return v.isNull() ? QString() : mascara(QStringLiteral("000-###-#######"), inteiro(v), u'_');
        };

    // Each section: the separator under the first of a page's two, the
    // seller and the payee's bank only when there are.
    const int porPagina = std::max(1, int((r.pageSize().height() - r.margins.top() - r.margins.bottom()) / kAlturaSecao));
    // porPagina is the number of whole sections that fit: a usable height of 277 divided by 94.7
    // is 2.9, cut to 2. It is at least 1, so the remainder below never divides by zero. Each call
    // returns the same band with its switches set for the given row, so a band must be drawn
    // before the next row is asked for.
    r.bandOfRow = [this, &b, porPagina](int row) -> const print::ReportBand* {
        db::Query& q = *Q_Protocolo;
        // Tests the text of the row being printed, not that of the query's current record.
        auto vazio = [&q, row](const char* c) { return q.fieldByName(QLatin1String(c)).displayTextAt(row).isEmpty(); };
        // With two sections to a page, rows 0 and 2 come first on their pages and keep the line,
        // while rows 1 and 3 come second and lose it.
        b.find(QStringLiteral("ppLine1"))->enabled = row % porPagina + 1 != 2;
        const bool vendedor = !vazio("NOME_VENDEDOR_FAV");
        b.find(QStringLiteral("ppLabelVendedor"))->enabled = vendedor;
        b.find(QStringLiteral("ppDBTextVendedor"))->enabled = vendedor;
        const bool banco = !vazio("BANCO_FAV");
        // The switch is written for both outcomes, as the band still carries the state of the row
        // before it.
        for (const auto& e : b.elements())
            if (e->name.startsWith(QLatin1String("ppRegion")) || e->name.endsWith(QLatin1String("Fav"))) {
                if (e->name != QLatin1String("ppDBTextVendedor"))
                    e->enabled = banco;
            }
        return &b;
    };
}

// Reads the titles of the current invoice, builds the report over them and shows the preview. The
// query is open only for the length of this call.
void TF_Nota_Entrada_Detalhe_Novo::btnProtocoloClick(QObject*)
{
    if (!btnProtocolo->isEnabled())
        return;
    db::Query& n = Nota();
    // The titles are read in the same session as the invoice itself. The query is closed before
    // its session's parameter is set and is opened again, so a second click reads the rows afresh.
    Q_Protocolo->setSession(n.session());
    Q_Protocolo->close();
    Q_Protocolo->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .setValue(n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    Q_Protocolo->open();
    // The query is run to its last row and put back on the first before the report reads rows by
    // their index.
    Q_Protocolo->last();
    Q_Protocolo->first();
    if (Q_Protocolo->isEmpty()) {
        // Closed by hand here, since the guard that closes the query on the other ways out is only
        // created below.
        Q_Protocolo->close();
        ui::Dialogs::instance().warning(QStringLiteral("Não existe Protocolo a ser impresso!"));
        return;
    }
    // Closes the query when the method ends, also by an exception from the layout or the preview.
    // It is declared before the report and the preview, and locals are destroyed in reverse order,
    // so the query closes only after both are gone.
    struct Fecha {
        db::Query* q;
        ~Fecha() { q->close(); }
    } fecha{Q_Protocolo};
    print::PageReport ppProtocolo;
    montaProtocolo(ppProtocolo);
    // Created after the report it shows, and therefore destroyed before it.
    auto preview = std::make_unique<TF_Preview>(this);
    preview->Execute(ppProtocolo);
}

} // namespace korva
