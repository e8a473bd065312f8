// The NFS-e conference copy: one block per service invoice of selection key
// 5 (issuer with the company's logo, numbers, the city hall's lines, taker,
// instalments), its services, and the totals, ISS and withholdings.
#include "edoc/U_eDoc.h"

#include "core/Configuracao.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "print/PageReport.h"

#include <QStringList>

namespace korva {

namespace {

#define KORVA_NFSE_VIRGULA(x) "replace(to_char(coalesce(" x ", 0), 'FM999999999990.00'), '.', ',')"
#define KORVA_NFSE_DOC(x)                                                                                              \
    "CASE length(" x ") WHEN 14 THEN regexp_replace(" x ", '(\\d{2})(\\d{3})(\\d{3})(\\d{4})(\\d{2})', '\\1.\\2.\\3/\\4-\\5')" \
    " WHEN 11 THEN regexp_replace(" x ", '(\\d{3})(\\d{3})(\\d{3})(\\d{2})', '\\1.\\2.\\3-\\4') ELSE " x " END"

const QString kSqlConferenciaNFSe = QStringLiteral(
    "SELECT /*PRG# 8698*/ nf.id_nota_fiscal, nf.situacao, e.razao_social nome_emitente,"
    "       concat(e.endereco, ', ', e.numero, ' - ', e.bairro) endereco_emitente,"
    "       concat(e.cep, ' - ', e.cidade, ' - ', e.uf) cidade_emitente,"
    "       concat('CNPJ: ', " KORVA_NFSE_DOC("korva.so_numero(coalesce(e.cgc, e.cnpj))") ") cnpj_emitente,"
    "       concat('Fone: ', e.fone) fone_emitente,"
    "       concat('Inscr. Estadual: ', e.inscricao_estadual, '   Inscr. Municipal: ', e.inscricao_municipal)"
    "         inscricoes_emitente,"
    "       concat('E-mail: ', e.email_financeiro) email_emitente,"
    "       concat('Atividade: ', ns.codigo_atividade_servico, '   Operação: ', trim_scale(s.operacao)) atividade,"
    "       nf.numero::bigint::text numero, to_char(nf.data_emissao, 'DD/MM/YYYY') data_emissao, nf.chave_acesso,"
    "       nf.razao_social tomador, " KORVA_NFSE_DOC("nf.documento_dest") " documento_dest, nf.ie_dest,"
    "       concat(nf.cep_dest, ' - ', nf.endereco_dest, ', ', nf.numero_dest) endereco_dest, nf.bairro_dest,"
    "       nf.cidade_dest, nf.uf_dest,"
    "       (SELECT concat(c.endereco_cobranca, ', ', c.numero_cobranca, ' - ', c.bairro_cobranca, ' - ',"
    "               c.cidade_cobranca, '/', c.uf_cobranca)"
    "          FROM korva_fin.cliente c WHERE c.id_entidade = nf.id_entidade_dest AND c.endereco_cobranca IS NOT NULL"
    "         ORDER BY c.codigo_cliente LIMIT 1) cobranca,"
    "       " KORVA_NFSE_VIRGULA("s.total") " total_servicos, '0,00' total_deducoes,"
    "       " KORVA_NFSE_VIRGULA("s.total - s.irrf - s.pis - s.cofins - s.csll - s.inss") " total_liquido,"
    "       " KORVA_NFSE_VIRGULA("nf.valor_total") " total_nota,"
    "       " KORVA_NFSE_VIRGULA("s.aliquota") " aliquota_iss, " KORVA_NFSE_VIRGULA("round(s.total * s.aliquota / 100, 2)") " valor_iss,"
    "       " KORVA_NFSE_VIRGULA("s.irrf") " irrf, " KORVA_NFSE_VIRGULA("s.pis") " pis,"
    "       " KORVA_NFSE_VIRGULA("s.cofins") " cofins, " KORVA_NFSE_VIRGULA("s.csll") " csll,"
    "       " KORVA_NFSE_VIRGULA("s.inss") " inss, " KORVA_NFSE_VIRGULA("nf.valor_tributos") " tributos,"
    "       ns.observacoes_corpo observacao,"
    "       (SELECT trim(korva.extenso(sum(t.valor)))"
    "          FROM korva_fin.relacionamento_titulo_receber r"
    "          JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber"
    "         WHERE r.sequencial_nota_saida = ns.sequencial_nota_saida) extenso"
    "  FROM korva_nfe.nota_fiscal nf"
    "  JOIN korva_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa"
    "  LEFT JOIN korva_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal"
    "  LEFT JOIN LATERAL ("
    "       SELECT coalesce(sum(i.valor_total), 0) total, coalesce(max(i.aliquota_issqn_nfe), 0) aliquota,"
    "              max(i.codigo_natureza_operacao) operacao,"
    "              coalesce(sum(round(nvl(i.valor_total, 0) * nvl(i.irrf, 0) / 100, 2)), 0) irrf,"
    "              coalesce(sum(round(nvl(i.base_pis, 0) * nvl(i.aliquota_pis, 0) / 100, 2)), 0) pis,"
    "              coalesce(sum(round(nvl(i.base_cofins, 0) * nvl(i.aliquota_cofins, 0) / 100, 2)), 0) cofins,"
    "              coalesce(sum(round(nvl(i.valor_total, 0) * nvl(i.csll, 0) / 100, 2)), 0) csll,"
    "              coalesce(sum(round(nvl(i.valor_total, 0) * nvl(i.inss, 0) / 100, 2)), 0) inss"
    "         FROM korva_mat.item_nota_servico i WHERE i.sequencial_nota_saida = ns.sequencial_nota_saida) s ON true"
    " WHERE nf.id_nota_fiscal IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 5)"
    " ORDER BY nf.numero, nf.id_nota_fiscal");

const QString kSqlConferenciaNFSeItens = QStringLiteral(
    "SELECT /*PRG# 8698*/ replace(to_char(i.quantidade, 'FM999999999990.###'), '.', ',') quantidade,"
    "       i.codigo_unidade_medida unidade, i.descricao,"
    "       " KORVA_NFSE_VIRGULA("i.valor_unitario") " valor_unitario, " KORVA_NFSE_VIRGULA("i.valor_total") " valor_total"
    "  FROM korva_mat.nota_saida ns"
    "  JOIN korva_mat.item_nota_servico i ON i.sequencial_nota_saida = ns.sequencial_nota_saida"
    " WHERE ns.id_nota_fiscal = :id_nota_fiscal ORDER BY i.sequencial_item_nota_servico");

const QString kSqlConferenciaNFSeFaturas = QStringLiteral(
    "SELECT /*PRG# 8698*/ t.numero_titulo, " KORVA_NFSE_VIRGULA("t.valor") " valor,"
    "       to_char(t.data_vencimento, 'DD/MM/YYYY') vencimento"
    "  FROM korva_mat.nota_saida ns"
    "  JOIN korva_fin.relacionamento_titulo_receber r ON r.sequencial_nota_saida = ns.sequencial_nota_saida"
    "  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber"
    " WHERE ns.id_nota_fiscal = :id_nota_fiscal ORDER BY t.data_vencimento, t.numero_titulo");

#undef KORVA_NFSE_VIRGULA
#undef KORVA_NFSE_DOC

print::ReportFont fonte(double pontos, bool negrito = false)
{
    print::ReportFont f;
    f.pointSize = pontos;
    f.bold = negrito;
    return f;
}

// A caption over a field of the invoice's row.
void campo(print::ReportBand& b, const QString& nome, const QString& titulo, double x, double y, double w,
           const QString& field)
{
    b.text(nome + QStringLiteral("_T"), QRectF(x, y, w, 3), titulo, fonte(5));
    b.text(nome, QRectF(x, y + 3, w, 4), {}, fonte(7))->field = field;
}

} // namespace

void TF_eDoc::carregaLogotipoConferencia(print::ReportElement* logo)
{
    if (!logo || !logo->enabled || logo->tag != 0)
        return;
    logo->tag = 1;
    try {
        if (const std::optional<QImage> l = LogotipoConferencia ? LogotipoConferencia() : LogotipoEmpresa())
            logo->image = *l;
    } catch (...) {
        // A missing logo never stops the copy.
    }
}

print::PageReport& TF_eDoc::relatorioNFSe()
{
    if (m_relatorioNFSe)
        return *m_relatorioNFSe;
    const auto query = [this](const char* nome, const QString& sql) {
        auto* q = new db::Query(this);
        q->setObjectName(QLatin1String(nome));
        q->setSql(sql);
        return q;
    };
    Q_DanfeConferenciaNFSe = query("Q_DanfeConferenciaNFSe", kSqlConferenciaNFSe);
    db::Query* itens = query("Q_DanfeConferenciaNFSeItem", kSqlConferenciaNFSeItens);
    db::Query* faturas = query("Q_DanfeConferenciaNFSeFatura", kSqlConferenciaNFSeFaturas);
    db::Query* notas = Q_DanfeConferenciaNFSe;
    m_relatorioNFSe = std::make_shared<print::PageReport>();
    print::PageReport& r = *m_relatorioNFSe;
    r.title = QStringLiteral("NFS-e de conferência");
    r.dataset = notas;
    r.printIfEmpty = false;
    print::ReportBand& d = r.detail;
    d.name = QStringLiteral("nfse");
    d.height = 92;

    // The issuer beside its logo.
    print::ReportElement logo;
    logo.kind = print::ReportElement::Kind::Image;
    logo.name = QStringLiteral("ppImageLogo");
    logo.rect = QRectF(0, 0, 30, 20);
    print::ReportElement* imagem = d.add(logo);
    const auto emitente = [&d](const char* nome, double y, const char* field, const print::ReportFont& f) {
        d.text(QLatin1String(nome), QRectF(32, y, 103, 4), {}, f)->field = QLatin1String(field);
    };
    emitente("DBNOME", 0, "nome_emitente", fonte(9, true));
    emitente("DBENDERECO", 5, "endereco_emitente", fonte(7));
    emitente("DBCIDADE", 9, "cidade_emitente", fonte(7));
    emitente("DBCNPJ", 13, "cnpj_emitente", fonte(7));
    emitente("DBFONE", 17, "fone_emitente", fonte(7));
    emitente("DBINSCRICOES", 21, "inscricoes_emitente", fonte(7));
    emitente("DBEMAIL", 25, "email_emitente", fonte(7));
    emitente("DBATIVIDADE", 29, "atividade", fonte(7));
    const auto numero = [&d](const char* nome, double y, const QString& titulo, const char* field) {
        d.text(QLatin1String(nome) + QStringLiteral("_T"), QRectF(137, y, 28, 4), titulo, fonte(7, true));
        d.text(QLatin1String(nome), QRectF(165, y, 25, 4), {}, fonte(7))->field = QLatin1String(field);
    };
    numero("DBRPS", 0, QStringLiteral("Número RPS:"), "numero");
    numero("DBNOTA", 5, QStringLiteral("Número Nota Fiscal:"), "numero");
    numero("DBEMISSAO", 10, QStringLiteral("Data Emissão:"), "data_emissao");
    d.text(QStringLiteral("DBCHAVE_T"), QRectF(137, 15, 12, 4), QStringLiteral("Chave:"), fonte(7, true));
    d.text(QStringLiteral("DBCHAVE"), QRectF(149, 15, 41, 4), {}, fonte(7))->field = QStringLiteral("chave_acesso");

    // The city hall's two lines are the installation's.
    print::ReportElement* prefeitura =
        d.text(QStringLiteral("LPrefeitura"), QRectF(0, 34, 190, 5), {}, fonte(9, true), Qt::AlignCenter);
    print::ReportElement* enderecoPrefeitura =
        d.text(QStringLiteral("LEnderecoPrefeitura"), QRectF(0, 39, 190, 4), {}, fonte(7), Qt::AlignCenter);

    d.text(QStringLiteral("LTomador"), QRectF(0, 45, 190, 4), QStringLiteral("Dados do Tomador de Serviço"), fonte(7, true));
    campo(d, QStringLiteral("DBTOMADOR"), QStringLiteral("Nome"), 0, 49, 100, QStringLiteral("tomador"));
    campo(d, QStringLiteral("DBDOC_TOMADOR"), QStringLiteral("CNPJ/CPF"), 100, 49, 45, QStringLiteral("documento_dest"));
    campo(d, QStringLiteral("DBIE_TOMADOR"), QStringLiteral("Incrição Estadual"), 145, 49, 45, QStringLiteral("ie_dest"));
    campo(d, QStringLiteral("DBEND_TOMADOR"), QStringLiteral("CEP-Endereço"), 0, 56, 90, QStringLiteral("endereco_dest"));
    campo(d, QStringLiteral("DBBAIRRO_TOMADOR"), QStringLiteral("Bairro"), 90, 56, 40, QStringLiteral("bairro_dest"));
    campo(d, QStringLiteral("DBCIDADE_TOMADOR"), QStringLiteral("Cidade"), 130, 56, 45, QStringLiteral("cidade_dest"));
    campo(d, QStringLiteral("DBUF_TOMADOR"), QStringLiteral("Estado"), 175, 56, 15, QStringLiteral("uf_dest"));
    campo(d, QStringLiteral("DBCOBRANCA"), QStringLiteral("End. p/ cobrança"), 0, 63, 190, QStringLiteral("cobranca"));

    // The instalments and their total in words.
    d.text(QStringLiteral("LFatura"), QRectF(0, 71, 40, 4), QStringLiteral("Fatura Nro"), fonte(6, true));
    d.text(QStringLiteral("LValor"), QRectF(40, 71, 30, 4), QStringLiteral("Valor R$"), fonte(6, true));
    d.text(QStringLiteral("LVencimento"), QRectF(70, 71, 30, 4), QStringLiteral("Vencimento"), fonte(6, true));
    print::ReportElement* parcelas = d.text(QStringLiteral("Faturas"), QRectF(0, 75, 190, 8), {}, fonte(7));
    parcelas->wordWrap = true;
    d.text(QStringLiteral("LValorPor"), QRectF(0, 84, 16, 4), QStringLiteral("Valor por"), fonte(6, true));
    d.text(QStringLiteral("LExtenso"), QRectF(16, 84, 14, 4), QStringLiteral("extenso"), fonte(6, true));
    d.text(QStringLiteral("DBEXTENSO"), QRectF(30, 84, 160, 4), {}, fonte(7))->field = QStringLiteral("extenso");

    // The services.
    r.sub.dataset = itens;
    print::ReportBand& h = r.sub.header;
    h.height = 9;
    h.text(QStringLiteral("LServicos"), QRectF(0, 0, 190, 4), QStringLiteral("Discriminação dos Serviços"), fonte(7, true));
    struct Coluna {
        const char* titulo;
        const char* campo;
        double x, w;
        Qt::Alignment alinhamento;
    };
    static const Coluna colunas[] = {
        {"Qtd", "quantidade", 0, 16, Qt::AlignRight},        {"Un", "unidade", 18, 10, Qt::AlignLeft},
        {"", "descricao", 30, 110, Qt::AlignLeft},            {"Valor", "valor_unitario", 140, 24, Qt::AlignRight},
        {"Valor Total", "valor_total", 164, 26, Qt::AlignRight},
    };
    for (const Coluna& c : colunas) {
        if (*c.titulo)
            h.text(QStringLiteral("L_") + QLatin1String(c.campo), QRectF(c.x, 4, c.w, 4), QString::fromUtf8(c.titulo),
                   fonte(6, true), c.alinhamento | Qt::AlignVCenter);
        r.sub.detail.text(QStringLiteral("DB_") + QLatin1String(c.campo), QRectF(c.x, 0, c.w, 4), {}, fonte(7),
                          c.alinhamento | Qt::AlignVCenter)
            ->field = QLatin1String(c.campo);
    }
    r.sub.detail.name = QStringLiteral("servico");
    r.sub.detail.height = 4;

    // The totals, the ISS and the withholdings of the invoice under its services.
    print::ReportBand& f = r.sub.footer;
    f.height = 44;
    QList<QPair<print::ReportElement*, QString>> totais;
    const auto total = [&](const char* nome, const QString& titulo, double x, double y, double w, const char* coluna) {
        f.text(QLatin1String(nome) + QStringLiteral("_T"), QRectF(x, y, w, 3), titulo, fonte(5));
        totais.append({f.text(QLatin1String(nome), QRectF(x, y + 3, w, 4), {}, fonte(7), Qt::AlignRight | Qt::AlignVCenter),
                       QLatin1String(coluna)});
    };
    f.text(QStringLiteral("LTributos"), QRectF(110, 1, 50, 4), QStringLiteral("Valor Aprox. Tributos: R$"), fonte(6, true));
    totais.append({f.text(QStringLiteral("DBTRIBUTOS"), QRectF(160, 1, 30, 4), {}, fonte(7), Qt::AlignRight | Qt::AlignVCenter),
                   QStringLiteral("tributos")});
    total("DBTOTAL_SERVICOS", QStringLiteral("Total dos Serviços"), 0, 6, 47, "total_servicos");
    total("DBTOTAL_DEDUCOES", QStringLiteral("Total de Deduções"), 47, 6, 47, "total_deducoes");
    total("DBTOTAL_LIQUIDO", QStringLiteral("Total Líquido"), 94, 6, 48, "total_liquido");
    total("DBTOTAL_NOTA", QStringLiteral("Total da Nota"), 142, 6, 48, "total_nota");
    total("DBALIQUOTA_ISS", QStringLiteral("ISS"), 0, 14, 30, "aliquota_iss");
    total("DBVALOR_ISS", QStringLiteral("ISS SEM RETENÇÃO"), 30, 14, 40, "valor_iss");
    f.text(QStringLiteral("LRetencoes"), QRectF(0, 22, 190, 4), QStringLiteral("RETENÇÕES"), fonte(6, true));
    total("DBIRRF", QStringLiteral("IRRF"), 0, 25, 38, "irrf");
    total("DBPIS", QStringLiteral("PIS"), 38, 25, 38, "pis");
    total("DBCOFINS", QStringLiteral("COFINS"), 76, 25, 38, "cofins");
    total("DBCSLL", QStringLiteral("CSLL"), 114, 25, 38, "csll");
    total("DBINSS", QStringLiteral("INSS"), 152, 25, 38, "inss");
    f.text(QStringLiteral("LObservacao"), QRectF(0, 33, 20, 4), QStringLiteral("Observação:"), fonte(6, true));
    print::ReportElement* observacao = f.text(QStringLiteral("DBOBSERVACAO"), QRectF(20, 33, 170, 10), {}, fonte(7));
    observacao->wordWrap = true;
    totais.append({observacao, QStringLiteral("observacao")});

    // Before the report: the invoices again and, once per report, the logo.
    r.beforePrint = [this, notas, imagem, prefeitura, enderecoPrefeitura] {
        notas->close();
        notas->open();
        prefeitura->text = LeConfiguracao(QStringLiteral("nfse/prefeitura"),
                                          QStringLiteral("PREFEITURA MUNICIPAL DE ") + cidadeNFSe().toUpper())
                               .toString() +
                           QStringLiteral(" - NOTA FISCAL DE SERVIÇOS ELETRÔNICA - NFS-e");
        enderecoPrefeitura->text = LeConfiguracao(QStringLiteral("nfse/endereco_prefeitura")).toString();
        carregaLogotipoConferencia(imagem);
    };
    // Each invoice reopens its instalments and services.
    r.bandOfRow = [&r, notas, faturas, itens, parcelas, totais](int row) -> const print::ReportBand* {
        notas->setRecNo(row + 1);
        const QVariant id = notas->fieldByName(QStringLiteral("id_nota_fiscal")).value();
        faturas->close();
        faturas->paramByName(QStringLiteral("id_nota_fiscal")).setValue(id);
        faturas->open();
        QStringList texto;
        for (faturas->first(); !faturas->eof(); faturas->next())
            texto << QStringLiteral("%1  %2  %3")
                         .arg(faturas->fieldByName(QStringLiteral("numero_titulo")).asString(),
                              faturas->fieldByName(QStringLiteral("valor")).asString(),
                              faturas->fieldByName(QStringLiteral("vencimento")).asString());
        parcelas->text = texto.join(QStringLiteral("    "));
        for (const auto& [elemento, coluna] : totais)
            elemento->text = notas->fieldByName(coluna).asString();
        itens->close();
        itens->paramByName(QStringLiteral("id_nota_fiscal")).setValue(id);
        itens->open();
        return &r.detail;
    };
    return r;
}

} // namespace korva
