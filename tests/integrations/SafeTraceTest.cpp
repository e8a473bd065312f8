#include "db/Format.h"
#include "db/Session.h"
#include "integrations/clientes/ClientesIntegracao.h"
#include "integrations/safetrace/EnvioSafeTrace.h"
#include "integrations/safetrace/U_IntegracaoSafeTrace.h"
#include "support/FaturamentoRun.h"
#include "support/Golden.h"
#include "support/NFe.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <thread>

using namespace korva;
using namespace Qt::StringLiterals;

namespace {

const QString kSenhaSafeTrace = u"s3nh4-rastreio"_s;

QString n(double v)
{
    return QString::number(v, 'f', 0);
}

// A plant that reports to the traceability service: a load list of two
// orders of one customer group, boxes from two production tables, and the
// slaughter side of their deboning.
class SafeTraceTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        ASSERT_TRUE(m_pasta.isValid());
        m_configAnterior = qgetenv("KORVA_CONFIG");
        biblioteca(qEnvironmentVariable("KORVA_SAFETRACE_LIB"));
        qputenv("KORVA_SAFETRACE_FAKE", QFile::encodeName(m_pasta.path()));
        escreve(u"credenciais"_s, u"rastreio\n"_s + kSenhaSafeTrace + u"\n"_s);

        static int seq = 0;
        ++seq;
        m_c = std::make_unique<test::CenarioFaturamento>(session(), seq * 100000.0 + 5000000);
        m_empresa = 300 + seq;
        m_c->empresa(m_empresa);
        exec(
            u"INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper(session_user), %1) ON CONFLICT DO NOTHING"_s
                .arg(n(m_empresa)));
        exec(u"UPDATE korva_fis.empresa SET sif = '2277', cgc = '11222333000181', "
             u"razao_social = 'FRIGORÍFICO BOA CARNE LTDA', uf = 'GO', cidade = "
             u"'RIO VERDE' "
             u"WHERE codigo_empresa = %1"_s.arg(n(m_empresa)));
        exec(u"UPDATE korva_ven.parametros SET integra_safe_trace = 1, "
             u"url_safe_trace = 'https://rastreio.exemplo/ws', "
             u"usuario_safe_trace = ' rastreio ', destinatario_safe_trace = "
             u"'qualidade@planta.exemplo' "
             u"WHERE codigo_empresa = %1"_s.arg(n(m_empresa)));
        exec(
            u"INSERT INTO korva_ven.parametros_safe_trace (codigo_empresa, senha_safe_trace) VALUES (%1, ' %2 ')"_s.arg(
                n(m_empresa), kSenhaSafeTrace));

        m_romaneio = m_c->romaneio(m_empresa);
        const double categoria = m_c->categoria();
        m_pedido1 = m_c->pedido(m_empresa, m_romaneio, categoria, {});
        m_pedido2 = m_c->pedido(m_empresa, m_romaneio, categoria, {});
        // One customer group: the head office takes part, its branch (the
        // orders' customer) shares its tax number.
        m_cliente =
            scalar(u"SELECT codigo_cliente FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(n(m_pedido1)))
                .toDouble();
        exec(u"UPDATE korva_ven.pedido SET codigo_cliente = %1 WHERE sequencial_pedido = %2"_s.arg(n(m_cliente),
                                                                                                   n(m_pedido2)));
        // Each test's group is its own: the suite shares one database.
        const QString raiz = QString::number(12345600 + seq);
        m_cnpjMatriz = test::cnpjDe(raiz + u"0001"_s);
        m_cnpjFilial = test::cnpjDe(raiz + u"0002"_s);
        const QString& filial = m_cnpjFilial;
        exec(u"UPDATE korva_fin.cliente SET cgc = '%1.%2.%3/%4-%5', cgc_matriz = "
             u"'%6', ativo_safe_trace = 1 "
             u"WHERE codigo_cliente = %7"_s.arg(filial.left(2), filial.mid(2, 3), filial.mid(5, 3), filial.mid(8, 4),
                                                filial.right(2), m_cnpjMatriz, n(m_cliente)));

        origem();
        m_tp1 = tabela(u"TRASEIRO"_s, 1);
        m_tp2 = tabela(u"DIANTEIRO"_s, 2);
        caixa(m_pedido1, u"PICANHA RESFRIADA EMBALADA A VACUO"_s, u"7891234567895"_s, 18.4, m_tp1, 1001);
        caixa(m_pedido1, u"MAMINHA"_s, u"7891234567901"_s, 9990, m_tp1, 1002);
        caixa(m_pedido2, u"ACEM"_s, u"7891234567918"_s, 22.125, m_tp2, 1003);
        nota(m_pedido1, 4101);
        nota(m_pedido2, 4102);
    }

    void TearDown() override
    {
        qputenv("KORVA_CONFIG", m_configAnterior);
        qunsetenv("KORVA_SAFETRACE_FAKE");
        clientesIntegracao().safeTrace = nullptr;
        DbTest::TearDown();
    }

    void escreve(const QString& nome, const QString& texto)
    {
        QFile f(m_pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
    }
    QString le(const QString& nome)
    {
        QFile f(m_pasta.filePath(nome));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    void biblioteca(const QString& arquivo, const QByteArray& mais = {})
    {
        const QString ini = m_pasta.filePath(u"korva.ini"_s);
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[safetrace]\nbiblioteca=" + arquivo.toUtf8() + "\n" + mais);
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        f.close();
        qputenv("KORVA_CONFIG", QFile::encodeName(ini));
    }
    // A document as the library got it (Windows-1252).
    QString documento(int i)
    {
        QFile f(m_pasta.filePath(u"documento-%1.xml"_s.arg(i)));
        return f.open(QIODevice::ReadOnly) ? db::fromWindows1252(f.readAll()) : QString();
    }
    void respostas(const QStringList& r) { escreve(u"respostas"_s, r.join(u'\n') + u'\n'); }
    QStringList chamadas() { return le(u"chamadas"_s).split(u'\n', Qt::SkipEmptyParts); }

    double chave() { return m_c->novaChave(); }
    void linha(const QString& tabela, const test::CenarioFaturamento::Colunas& c)
    {
        test::asData(session(), [&] { m_c->insere(tabela, c); });
    }

    // The farm, its purchase, receipts and the slaughter batch.
    void origem()
    {
        m_cidade = chave();
        linha(u"korva_fin.cidade"_s, {{u"codigo_cidade"_s, m_cidade},
                                      {u"descricao"_s, u"JATAÍ"_s},
                                      {u"uf"_s, u"GO"_s},
                                      {u"latitude"_s, u"-17.8814"_s},
                                      {u"longitude"_s, u"-51.7144"_s}});
        const QString cep = u"7%1"_s.arg(static_cast<qint64>(m_cidade) % 10000000, 7, 10, QLatin1Char('0'));
        linha(u"korva_fin.cep"_s, {{u"cep"_s, cep}, {u"codigo_cidade"_s, m_cidade}});
        const double entidade = chave();
        linha(u"korva_ven.entidade"_s,
              {{u"id_entidade"_s, entidade}, {u"nome"_s, u"JOÃO PECUARISTA"_s}, {u"cpf_cnpj"_s, u"529.982.247-25"_s}});
        m_propriedade = chave();
        linha(u"korva_pec.propriedade_rural"_s, {{u"id_propriedade_rural"_s, m_propriedade},
                                                 {u"descricao"_s, u"FAZENDA BOA VISTA"_s},
                                                 {u"cep"_s, cep},
                                                 {u"id_entidade"_s, entidade},
                                                 {u"nirf"_s, u"1234567-8"_s},
                                                 {u"numero_car"_s, u"GO-5211909-ABCD"_s}});
        m_compra = chave();
        linha(u"korva_pec.ordem_compra_gado"_s, {{u"id_ordem_compra_gado"_s, m_compra},
                                                 {u"id_propriedade_rural"_s, m_propriedade},
                                                 {u"id_entidade_proprietario"_s, entidade}});
        const double grupo = chave(), especie = chave();
        linha(u"korva_pec.grupo_especie"_s, {{u"id_grupo_especie"_s, grupo}, {u"descricao"_s, u"BOVINO"_s}});
        linha(u"korva_pec.especie_gado"_s, {{u"id_especie_gado"_s, especie}, {u"id_grupo_especie"_s, grupo}});
        for (int i = 0; i < 2; ++i) {
            const double rec = chave();
            linha(u"korva_pec.recebimento_gado"_s,
                  {{u"id_recebimento_gado"_s, rec}, {u"id_ordem_compra_gado"_s, m_compra}});
            linha(u"korva_pec.nota_fiscal_produtor"_s, {{u"id_nota_fiscal_produtor"_s, chave()},
                                                        {u"id_recebimento_gado"_s, rec},
                                                        {u"numero_nota"_s, 880 + i * 20}});
            linha(u"korva_pec.gta"_s,
                  {{u"id_gta"_s, chave()}, {u"id_recebimento_gado"_s, rec}, {u"numero_gta"_s, 51230 + i}});
            linha(u"korva_pec.item_recebimento_gado"_s, {{u"id_item_recebimento_gado"_s, chave()},
                                                         {u"id_recebimento_gado"_s, rec},
                                                         {u"id_especie_gado"_s, especie}});
        }
        m_loteAbate = chave();
        linha(u"korva_pec.lote_abate"_s, {{u"id_lote_abate"_s, m_loteAbate},
                                          {u"codigo_empresa"_s, m_empresa},
                                          {u"data_abate"_s, QDate(2026, 12, 10)},
                                          {u"data"_s, QDateTime(QDate(2026, 12, 10), QTime(6, 30))},
                                          {u"sequencia"_s, 14},
                                          {u"id_ordem_compra_gado"_s, m_compra}});
        m_qualidade = chave();
        linha(u"korva_pec.qualidade_carcaca"_s,
              {{u"id_qualidade_carcaca"_s, m_qualidade}, {u"descricao"_s, u"MEDIANA"_s}});
    }

    // A production table of one family, deboned from one quartered batch of
    // the animal numbered sequencia (its side banda).
    double tabela(const QString& familia, int sequencia)
    {
        const double f = chave(), tp = chave(), op = chave();
        linha(u"korva_pcp.familia"_s, {{u"id_familia"_s, f}, {u"descricao"_s, familia}});
        linha(u"korva_pcp.tabela_pcp"_s, {{u"id_tabela_pcp"_s, tp}, {u"id_familia"_s, f}});
        linha(u"korva_pcp.ordem_producao"_s, {{u"id_ordem_producao"_s, op},
                                              {u"id_tabela_pcp"_s, tp},
                                              {u"data_abate"_s, QDateTime(QDate(2026, 12, 9), QTime(0, 0))},
                                              {u"sif"_s, u"3311"_s}});
        const double carcaca = chave(), registro = chave(), lote = chave();
        linha(u"korva_pec.carcaca_pesagem"_s,
              {{u"id_carcaca_pesagem"_s, carcaca}, {u"peso1"_s, 131.4}, {u"peso2"_s, 129.85}});
        linha(u"korva_pec.registro_abate"_s, {{u"id_registro_abate"_s, registro},
                                              {u"codigo_empresa"_s, m_empresa},
                                              {u"id_lote_abate"_s, m_loteAbate},
                                              {u"id_carcaca_pesagem"_s, carcaca},
                                              {u"id_qualidade_carcaca"_s, m_qualidade},
                                              {u"sequencia_abate"_s, sequencia},
                                              {u"sexo"_s, u"M"_s},
                                              {u"numero_dentes"_s, 4}});
        linha(u"korva_pcp.lote_entrada"_s, {{u"id_lote_entrada"_s, lote}, {u"codigo_sif"_s, 2277}});
        linha(u"korva_pcp.quarteio"_s, {{u"id_quarteio"_s, chave()},
                                        {u"id_lote_entrada"_s, lote},
                                        {u"id_registro_abate"_s, registro},
                                        {u"banda"_s, QString::number(sequencia)}});
        linha(u"korva_pec.pesagem_desossa"_s,
              {{u"id_pesagem_desossa"_s, chave()},
               {u"id_ordem_producao"_s, op},
               {u"id_lote_entrada"_s, lote},
               {u"id_registro_abate"_s, registro},
               {u"data_movimento"_s, QDateTime(QDate(2026, 12, 11), QTime(7, 45, 10))}});
        return tp;
    }

    // A box of the order's new item, of a product with its EAN, made in table tp.
    double caixa(double pedido, const QString& descricao, const QString& ean, double peso, double tp, double numero)
    {
        const double item = m_c->item(pedido, 1, 35, peso);
        linha(u"korva_ven.produto"_s, {{u"sequencial_produto"_s, item},
                                       {u"codigo_produto"_s, u"P%1"_s.arg(numero)},
                                       {u"descricao"_s, descricao},
                                       {u"codigo_barra"_s, ean}});
        const double ipl = m_c->lote(item, u"L%1"_s.arg(numero), 1, peso);
        const double le = chave();
        linha(u"korva_pcp.lote_entrada"_s, {{u"id_lote_entrada"_s, le},
                                            {u"numero_caixa"_s, numero},
                                            {u"id_item_pedido_lote"_s, ipl},
                                            {u"id_tabela_pcp"_s, tp},
                                            {u"data_producao"_s, QDateTime(QDate(2026, 12, 12), QTime(14, 2, 3))},
                                            {u"data_abate"_s, QDateTime(QDate(2026, 12, 10), QTime(0, 0))},
                                            {u"codigo_sif"_s, 2277},
                                            {u"id_pallet_expedicao"_s, 77}});
        return le;
    }

    void nota(double pedido, double numero)
    {
        linha(u"korva_mat.nota_saida"_s, {{u"sequencial_nota_saida"_s, chave()},
                                          {u"sequencial_pedido"_s, pedido},
                                          {u"sequencial_romaneio"_s, m_romaneio},
                                          {u"codigo_cliente"_s, m_cliente},
                                          {u"nota_saida"_s, numero},
                                          {u"situacao"_s, u"I"_s}});
    }

    // The export as the centre runs it: the error text, empty on success.
    QString exporta()
    {
        try {
            criaSafeTrace()->EnviaRomaneioSafeTrace(m_romaneio, m_empresa);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }

    QString estado()
    {
        return scalar(u"SELECT concat_ws('|', situacao, data_envio IS NOT NULL, "
                      u"coalesce(usuario_envio = upper(session_user), false)) "
                      u"FROM korva_ven.safetrace WHERE sequencial_romaneio = %1"_s.arg(n(m_romaneio)));
    }
    QString notificacoes()
    {
        return scalar(u"SELECT string_agg(concat_ws('|', tipo, destinatario, assunto, "
                      u"mensagem, tabela, "
                      u"chave = (SELECT id_safetrace::text FROM korva_ven.safetrace WHERE "
                      u"sequencial_romaneio = %1), "
                      u"codigo_empresa), ';' ORDER BY id_notificacao) FROM korva.notificacao "
                      u"WHERE tabela = 'KORVA_VEN.SAFETRACE' "
                      u"AND codigo_empresa = %2"_s.arg(n(m_romaneio), n(m_empresa)));
    }
    QString documentoPedido(double pedido)
    {
        return scalar(
            u"SELECT xml_remessa FROM korva_ven.safetrace_pedido WHERE sequencial_pedido = %1"_s.arg(n(pedido)));
    }
    // Numbers of the scenario in a document, as names, so that goldens hold.
    QString semChaves(QString xml)
    {
        const std::pair<double, QString> nomes[] = {{m_pedido1, u"PEDIDO1"_s},
                                                    {m_pedido2, u"PEDIDO2"_s},
                                                    {m_tp1, u"TABELA1"_s},
                                                    {m_tp2, u"TABELA2"_s},
                                                    {m_propriedade, u"FAZENDA"_s}};
        for (const auto& [v, nome] : nomes)
            xml.replace(n(v), nome);
        xml.replace(m_cnpjFilial, u"CNPJ_FILIAL"_s);
        return xml.replace(QRegularExpression(u"<loteDesossa>\\d+</loteDesossa>"_s),
                           u"<loteDesossa>PESAGEM</loteDesossa>"_s);
    }

    test::ScriptedDialogs m_dialogs;
    QTemporaryDir m_pasta;
    QByteArray m_configAnterior;
    QString m_cnpjMatriz, m_cnpjFilial;
    std::unique_ptr<test::CenarioFaturamento> m_c;
    double m_empresa = 0, m_romaneio = 0, m_pedido1 = 0, m_pedido2 = 0, m_cliente = 0;
    double m_tp1 = 0, m_tp2 = 0, m_cidade = 0, m_propriedade = 0, m_compra = 0, m_loteAbate = 0, m_qualidade = 0;
};

TEST_F(SafeTraceTest, SendsEachOrdersDocumentAndMarksTheLoadListSent)
{
    // The 9,990 kg box is the widest weight the format holds.
    respostas({u"OK"_s, u"OK"_s});
    EXPECT_EQ(exporta(), QString());

    const QStringList c = chamadas();
    ASSERT_EQ(c.size(), 2);
    for (const QString& l : c)
        EXPECT_EQ(l, u"https://rastreio.exemplo/ws\trastreio\t"_s + kSenhaSafeTrace) << "trimmed user and password";
    EXPECT_EQ(documento(1), documentoPedido(m_pedido1));
    EXPECT_EQ(documento(2), documentoPedido(m_pedido2));
    const QString golden = test::sourceDir() + u"/tests/integrations/golden"_s;
    test::expectGoldenIn(golden, u"safetrace_pedido_abate_S.xml"_s, semChaves(documentoPedido(m_pedido1)).toUtf8());
    test::expectGoldenIn(golden, u"safetrace_pedido_abate_S_2.xml"_s, semChaves(documentoPedido(m_pedido2)).toUtf8());
    // The load list keeps the last order's document, as a load-list document.
    EXPECT_EQ(
        scalar(u"SELECT xml_remessa FROM korva_ven.safetrace WHERE sequencial_romaneio = %1"_s.arg(n(m_romaneio))),
        documentoPedido(m_pedido2).replace(u"<?xml version=\"1.0\"?>"_s, u"<?xml version=\"1.0\"?><pedidos>"_s) +
            u"</pedidos>"_s);
    EXPECT_EQ(estado(), u"E|t|t"_s);
    EXPECT_EQ(notificacoes(), QString());
    EXPECT_EQ(scalar(u"SELECT string_agg(situacao || enviado_manual, ',') FROM "
                     u"korva_ven.safetrace_pedido "
                     u"WHERE sequencial_pedido IN (%1, %2)"_s.arg(n(m_pedido1), n(m_pedido2))),
              u"E0,E0"_s);
}

TEST_F(SafeTraceTest, WithoutSlaughterHereTheBoxTakesItsRawMaterialsDateAndSif)
{
    exec(u"DELETE FROM korva_pec.pesagem_desossa"_s);
    exec(u"DELETE FROM korva_pcp.quarteio"_s);
    exec(u"DELETE FROM korva_pec.registro_abate"_s);
    // A received batch whose receipt item has neither date nor SIF.
    const double irp = chave(), rec = chave();
    linha(u"korva_ven.recepcao_produto"_s, {{u"id_recepcao_produto"_s, rec}});
    linha(u"korva_ven.item_recepcao_produto"_s,
          {{u"id_item_recepcao_produto"_s, irp}, {u"id_recepcao_produto"_s, rec}});
    exec(u"UPDATE korva_pcp.lote_entrada SET data_abate = NULL WHERE id_item_pedido_lote IS NOT NULL"_s);
    exec(u"UPDATE korva_pcp.lote_entrada SET id_item_recepcao_produto = %1 WHERE numero_caixa = 1003"_s.arg(n(irp)));
    EXPECT_EQ(exporta(), QString());
    const QString golden = test::sourceDir() + u"/tests/integrations/golden"_s;
    test::expectGoldenIn(golden, u"safetrace_pedido_abate_N.xml"_s, semChaves(documentoPedido(m_pedido1)).toUtf8());
    test::expectGoldenIn(golden, u"safetrace_pedido_abate_N_2.xml"_s, semChaves(documentoPedido(m_pedido2)).toUtf8());
}

TEST_F(SafeTraceTest, AnswersOfTheService)
{
    struct Caso {
        const char* nome;
        QStringList respostas;
        QString erro;
        QString estado;
        int chamadas;
    };
    const Caso casos[] = {
        {"ok", {u"OK"_s, u"OK"_s}, {}, u"E|t|t"_s, 2},
        {"empty answer", {u"<vazio>"_s, u"<vazio>"_s}, {}, u"E|t|t"_s, 2},
        {"second fails", {u"OK"_s, u"Falha x"_s}, u"Falha no envio do XML. Erro: Falha x Pedido: %2"_s, u"P|t|t"_s, 2},
        {"lower case",
         {u"recebido com falha"_s},
         u"Falha no envio do XML. Erro: recebido com falha Pedido: %1"_s,
         u"P|f|f"_s,
         1},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        exec(u"DELETE FROM korva.notificacao"_s);
        exec(u"DELETE FROM korva_ven.safetrace_pedido"_s);
        exec(u"DELETE FROM korva_ven.safetrace"_s);
        QFile::remove(m_pasta.filePath(u"chamadas"_s));
        respostas(k.respostas);
        EXPECT_EQ(exporta(), QString(k.erro).replace(u"%1"_s, n(m_pedido1)).replace(u"%2"_s, n(m_pedido2)));
        EXPECT_EQ(estado(), k.estado);
        EXPECT_EQ(chamadas().size(), k.chamadas);
        // A failure leaves the orders stored before it.
        EXPECT_FALSE(documentoPedido(m_pedido1).isEmpty());
        if (k.erro.isEmpty()) {
            EXPECT_EQ(notificacoes(), QString());
        } else {
            const QString resposta = k.respostas.value(k.chamadas - 1);
            EXPECT_EQ(notificacoes(), u"E|qualidade@planta.exemplo|Falha "
                                      u"envio/estrutura Integração Safe Trace|"
                                      u"Falha ao enviar o XML de Integração Safe "
                                      u"Trace para o romanenio %1.%2|"
                                      u"KORVA_VEN.SAFETRACE|t|%3"_s.arg(n(m_romaneio), resposta, n(m_empresa)));
        }
    }
}

TEST_F(SafeTraceTest, TheNoticeTakesTheAutoTextWithTheLoadListInAnyCase)
{
    const double processo = chave(), texto = chave();
    linha(u"korva.processo_notificacao"_s,
          {{u"id_processo_notificacao"_s, processo}, {u"remetente_default"_s, u"erp@planta.exemplo"_s}});
    linha(u"korva.auto_texto"_s, {{u"id_auto_texto"_s, texto},
                                  {u"id_processo_notificacao"_s, processo},
                                  {u"assunto"_s, u"Rastreio recusado"_s},
                                  {u"mensagem"_s, u"Romaneio <sequencial_romaneio> (<SEQUENCIAL_ROMANEIO>): "_s}});
    exec(u"UPDATE korva_ven.parametros SET id_auto_texto_safe_trace = %1 WHERE codigo_empresa = %2"_s.arg(
        n(texto), n(m_empresa)));
    respostas({u"FALHA: XML rejeitado"_s});
    EXPECT_EQ(exporta(), u"Falha no envio do XML. Erro: FALHA: XML rejeitado Pedido: "_s + n(m_pedido1));
    EXPECT_EQ(
        scalar(u"SELECT concat_ws('|', id_processo_notificacao = %1, remetente, "
               u"assunto, mensagem, enviado, "
               u"data_criacao = trunc(korva.sysdate()), usuario_criacao = "
               u"upper(session_user)) FROM korva.notificacao "
               u"WHERE codigo_empresa = %2"_s.arg(n(processo), n(m_empresa))),
        u"t|erp@planta.exemplo|Rastreio recusado|Romaneio %1 (%1): FALHA: XML rejeitado|0|t|t"_s.arg(n(m_romaneio)));
}

// A notice that cannot be queued is said in its dialog; the export's own
// failure still reaches the caller and the load list is pending.
TEST_F(SafeTraceTest, ANoticeThatCannotBeQueuedIsSaidAndTheFailureGoesOn)
{
    ownerExec(u"REVOKE USAGE ON SEQUENCE korva.sq_notificacao FROM korva_user"_s);
    respostas({u"FALHA geral"_s});
    m_dialogs.expectMessage(u"Erro ao gerar Notificação. Erro: Sequence KORVA.SQ_NOTIFICACAO não existe!"_s);
    const QString erro = exporta();
    ownerExec(u"GRANT USAGE ON SEQUENCE korva.sq_notificacao TO korva_user"_s);
    m_dialogs.verify();
    EXPECT_EQ(erro, u"Falha no envio do XML. Erro: FALHA geral Pedido: "_s + n(m_pedido1));
    EXPECT_EQ(estado(), u"P|f|f"_s);
    EXPECT_EQ(notificacoes(), QString());
}

TEST_F(SafeTraceTest, TheLibraryThatCannotBeCalled)
{
    QFile lixo(m_pasta.filePath(u"libquebrada.so"_s));
    ASSERT_TRUE(lixo.open(QIODevice::WriteOnly));
    lixo.write(QByteArray("isto não é uma biblioteca, ").repeated(10));
    lixo.close();
    struct Caso {
        QString arquivo;
        QString erro; // the message after "Falha no envio do XML. Erro: "
    };
    const Caso casos[] = {
        {m_pasta.filePath(u"nao-existe.so"_s),
         u"DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique."_s},
        {lixo.fileName(), lixo.fileName() + u": invalid ELF header"_s},
        {qEnvironmentVariable("KORVA_SAFETRACE_LIB_SEM_ENVIO"), u"Falha na comunicação com o WebService Safe Trace "_s},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.arquivo.toStdString());
        exec(u"DELETE FROM korva.notificacao"_s);
        biblioteca(k.arquivo);
        const QString erro = exporta();
        EXPECT_TRUE(erro.startsWith(u"Falha no envio do XML. Erro: "_s + k.erro)) << erro.toStdString();
        EXPECT_EQ(estado(), u"P|f|f"_s);
        EXPECT_TRUE(notificacoes().startsWith(u"E|qualidade@planta.exemplo|"_s));
    }
}

TEST_F(SafeTraceTest, ParameterChecksRecordNothing)
{
    struct Caso {
        QString coluna;
        QString erro;
    };
    const Caso casos[] = {
        {u"url_safe_trace"_s, u"URL do webservice não está parametrizado!"_s},
        {u"usuario_safe_trace"_s, u"O Usuário do webservice não está parametrizado!"_s},
        {u"senha"_s, u"A Senha do webservice não está parametrizado!"_s},
        {u"destinatario_safe_trace"_s, u"O email do destinatário de Notificação "
                                       u"em caso de falha de envio/estrutura não "
                                       u"está parametrizado!"_s},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.coluna.toStdString());
        exec(u"BEGIN"_s);
        if (k.coluna == u"senha"_s)
            exec(u"UPDATE korva_ven.parametros_safe_trace SET senha_safe_trace = '  '"_s);
        else
            exec(u"UPDATE korva_ven.parametros SET %1 = ' ' WHERE codigo_empresa = %2"_s.arg(k.coluna, n(m_empresa)));
        EXPECT_EQ(exporta(), k.erro);
        exec(u"ROLLBACK"_s);
    }
    exec(u"UPDATE korva_ven.parametros SET integra_safe_trace = 0 WHERE codigo_empresa = %1"_s.arg(n(m_empresa)));
    EXPECT_EQ(exporta(), QString());
    EXPECT_EQ(estado(), QString());
    EXPECT_EQ(notificacoes(), QString());
    EXPECT_TRUE(chamadas().isEmpty());
}

TEST_F(SafeTraceTest, WhoIsSentAndWhoIsNot)
{
    // The branch is out, its head office still in: built and stored, not sent.
    exec(u"UPDATE korva_fin.cliente SET ativo_safe_trace = 0 WHERE codigo_cliente = %1"_s.arg(n(m_cliente)));
    const double matriz = chave();
    linha(u"korva_fin.cliente"_s,
          {{u"codigo_cliente"_s, matriz}, {u"cgc"_s, m_cnpjMatriz}, {u"ativo_safe_trace"_s, 1}});
    EXPECT_EQ(exporta(), QString());
    EXPECT_TRUE(chamadas().isEmpty());
    EXPECT_FALSE(documentoPedido(m_pedido2).isEmpty());
    EXPECT_EQ(estado(), u"E|t|t"_s);

    // No one of the group takes part: nothing at all.
    exec(u"DELETE FROM korva_ven.safetrace_pedido"_s);
    exec(u"DELETE FROM korva_ven.safetrace"_s);
    exec(u"UPDATE korva_fin.cliente SET ativo_safe_trace = 0 WHERE codigo_cliente = %1"_s.arg(n(matriz)));
    EXPECT_EQ(exporta(), QString());
    EXPECT_EQ(estado(), QString());
}

TEST_F(SafeTraceTest, BuildFailuresNameTheirCause)
{
    struct Caso {
        const char* nome;
        QString dado;
        QString erro;   // after "Erro na geração dos dados de Integração Safe Trace: "
        QString estado; // the load list's: none when the first order fails
    };
    const Caso casos[] = {
        {"product code", u"UPDATE korva_ven.produto SET codigo_barra = '78912X4567895' WHERE descricao = 'ACEM'"_s,
         u"'78912X4567895' não é um número inteiro válido (código do produto da caixa 1003)"_s, u"P"_s},
        {"customer's CNPJ",
         u"UPDATE korva_fin.cliente SET cgc = NULL WHERE codigo_cliente = %1"_s.arg(n(m_cliente)),
         u"'' não é um número inteiro válido (CNPJ do cliente da caixa 1001)"_s,
         {}},
        {"box of 10 000 kg", u"UPDATE korva_ven.item_pedido_lote SET peso = 10000 WHERE numero_lote = 'L1003'"_s,
         u"Peso acima de 9,990.000 kg (caixa 1003)"_s, u"P"_s},
        {"carcass of 10 000 kg", u"UPDATE korva_pec.carcaca_pesagem SET peso2 = 10000"_s,
         u"Peso acima de 9,990.000 kg (carcaça da desossa "_s, u"P"_s},
        {"unmapped link",
         u"INSERT INTO korva.unidade (codigo_unidade, codigo_empresa, dblink) "
         u"VALUES (1, %1, 'UNID_NORTE'); "
         u"UPDATE korva_ven.consistencia_item_recepcao SET codigo_empresa_origem = %1"_s.arg(n(m_empresa)),
         u"A matéria-prima do pedido %1 veio da unidade da ligação UNID_NORTE"_s,
         {}},
    };
    // The unmapped link's raw material: the first box's table deboned a batch
    // received from the other unit.
    const double irp = chave(), rec = chave();
    linha(u"korva_ven.recepcao_produto"_s, {{u"id_recepcao_produto"_s, rec}});
    linha(u"korva_ven.item_recepcao_produto"_s,
          {{u"id_item_recepcao_produto"_s, irp}, {u"id_recepcao_produto"_s, rec}});
    linha(u"korva_ven.consistencia_item_recepcao"_s, {{u"id_consistencia_item_recepcao"_s, chave()},
                                                      {u"sequencial_pedido"_s, m_pedido1},
                                                      {u"numero_caixa"_s, u"X1"_s},
                                                      {u"id_item_recepcao_produto"_s, irp}});
    exec(u"UPDATE korva_pcp.lote_entrada SET id_item_recepcao_produto = %1 WHERE "
         u"id_lote_entrada IN "
         u"(SELECT id_lote_entrada FROM korva_pec.pesagem_desossa)"_s.arg(n(irp)));
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        exec(u"BEGIN"_s);
        exec(k.dado);
        respostas({u"OK"_s, u"OK"_s});
        const QString erro = exporta();
        EXPECT_TRUE(
            erro.startsWith(u"Falha no envio do XML. Erro: Erro na geração dos dados de Integração Safe Trace: "_s +
                            QString(k.erro).replace(u"%1"_s, n(m_pedido1))))
            << erro.toStdString();
        EXPECT_EQ(estado().left(1), k.estado);
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva.notificacao WHERE codigo_empresa = %1"_s.arg(n(m_empresa))),
                  u"1"_s);
        exec(u"ROLLBACK"_s);
    }
}

// A box of an intermediate cut: its table was fed, with no slaughter
// registration, by a batch of the first table, whose own weighing has the
// animal; the entry is reported under that first table, with the owner of
// the purchase as the farm's entity.
TEST_F(SafeTraceTest, ABoxOfASmallerCutIsTracedToTheTableItCameFrom)
{
    const double dono = chave();
    linha(u"korva_ven.entidade"_s, {{u"id_entidade"_s, dono},
                                    {u"nome"_s, u"AGROPECUÁRIA DONA LTDA"_s},
                                    {u"cpf_cnpj"_s, test::cnpjDe(u"998877660001"_s)}});
    exec(u"UPDATE korva_pec.ordem_compra_gado SET id_entidade_proprietario = %1 WHERE id_ordem_compra_gado = %2"_s.arg(
        n(dono), n(m_compra)));
    const double f = chave(), tp = chave(), op = chave(), corte = chave();
    linha(u"korva_pcp.familia"_s, {{u"id_familia"_s, f}, {u"descricao"_s, u"PICANHA PORCIONADA"_s}});
    linha(u"korva_pcp.tabela_pcp"_s, {{u"id_tabela_pcp"_s, tp}, {u"id_familia"_s, f}});
    linha(u"korva_pcp.ordem_producao"_s, {{u"id_ordem_producao"_s, op}, {u"id_tabela_pcp"_s, tp}});
    linha(u"korva_pcp.lote_entrada"_s,
          {{u"id_lote_entrada"_s, corte}, {u"codigo_sif"_s, 3030}, {u"id_tabela_pcp"_s, m_tp1}});
    linha(u"korva_pec.pesagem_desossa"_s, {{u"id_pesagem_desossa"_s, chave()},
                                           {u"id_ordem_producao"_s, op},
                                           {u"id_lote_entrada"_s, corte},
                                           {u"data_movimento"_s, QDateTime(QDate(2026, 12, 12), QTime(6, 0))}});
    caixa(m_pedido2, u"PICANHA PORCIONADA"_s, u"7891234567932"_s, 5.25, tp, 1005);

    EXPECT_EQ(exporta(), QString());
    const QString doc = documentoPedido(m_pedido2);
    const qsizetype i = doc.indexOf(u"<nomeQuarto>PICANHA PORCIONADA</nomeQuarto>"_s);
    ASSERT_GE(i, 0) << doc.toStdString();
    const qsizetype inicio = doc.lastIndexOf(u"<entrada>"_s, i);
    const QString entrada = doc.mid(inicio, doc.indexOf(u"</entrada>"_s, i) - inicio);
    for (const QString& parte :
         {u"<numeroPedido>"_s + n(m_tp1) + u"</numeroPedido>"_s, u"<sequencialAbateLote>1</sequencialAbateLote>"_s,
          u"<dataDesossa>2026-12-11 07:45:10 UTC</dataDesossa>"_s,
          u"<razaoSocialPropriedade>AGROPECUÁRIA DONA LTDA</razaoSocialPropriedade><cnpjPropriedade>"_s +
              test::cnpjDe(u"998877660001"_s) + u"</cnpjPropriedade>"_s,
          u"<municipioPropriedade>JATAÍ</municipioPropriedade>"_s, u"<sifDesossa>3030</sifDesossa>"_s})
        EXPECT_TRUE(entrada.contains(parte)) << parte.toStdString() << "\n" << entrada.toStdString();
    // Its own entry and the one of the cut.
    EXPECT_EQ(doc.count(u"<entrada>"_s), 2) << doc.toStdString();
}

// Raw material received from another unit: its slaughter side is read in
// that unit's database, through the foreign server the setting names for the
// unit's link (here a loopback server on a database of its own).
TEST_F(SafeTraceTest, AMappedLinkReadsTheOtherUnitsSlaughterSide)
{
    test::TestDatabase unidade;
    {
        test::ConnPtr dono = unidade.connectOwner();
        const QString cnpj = test::cnpjDe(u"445566770001"_s);
        const char* const sql[] = {
            "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, sif, cgc, uf, cidade) "
            "VALUES (900, 'FRIGORÍFICO UNIDADE NORTE', '4455', '@CNPJ@', 'MT', 'SINOP')",
            "INSERT INTO korva_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (901, 'MARIA CRIADORA', NULL)",
            "INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, cnpj_propriedade, "
            "nirf, numero_car) VALUES (902, 'FAZENDA RIO CLARO', 901, '@CNPJ@', '7654321-0', 'MT-5107909-XYZ')",
            "INSERT INTO korva_pec.ordem_compra_gado VALUES (903, 902, 901)",
            "INSERT INTO korva_pec.lote_abate (id_lote_abate, codigo_empresa, data_abate, data, sequencia, "
            "id_ordem_compra_gado) VALUES (904, 900, '2026-12-08', '2026-12-08 05:10:00', 3, 903)",
            "INSERT INTO korva_pec.qualidade_carcaca VALUES (905, 'BOA')",
            "INSERT INTO korva_pec.carcaca_pesagem VALUES (906, 140.25, 139.5)",
            "INSERT INTO korva_pec.registro_abate (id_registro_abate, codigo_empresa, id_lote_abate, "
            "id_carcaca_pesagem, id_qualidade_carcaca, sequencia_abate, sexo, numero_dentes) "
            "VALUES (907, 900, 904, 906, 905, 11, 'F', 2)"};
        for (const char* q : sql) {
            PGresult* r = PQexec(dono.get(), QString::fromUtf8(q).replace(u"@CNPJ@"_s, cnpj).toUtf8().constData());
            EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
            PQclear(r);
        }
    }
    ownerExec(u"SELECT korva.configura_ligacao('norte', '%1', '%2', '%3', '%4', '%5')"_s.arg(
        test::testHost(), qEnvironmentVariable("KORVA_PGPORT", u"5433"_s), unidade.name(), test::testUser2(),
        test::testPassword2()));
    biblioteca(qEnvironmentVariable("KORVA_SAFETRACE_LIB"), "ligacoes=UNID_NORTE=norte\n");

    // Here: the received quarter of that animal, deboned into a third table
    // whose box goes with the second order.
    const double origem = m_empresa + 500, irp = chave(), rec = chave(), lr = chave();
    linha(u"korva_fis.empresa"_s, {{u"codigo_empresa"_s, origem}, {u"razao_social"_s, u"UNIDADE NORTE"_s}});
    linha(u"korva.unidade"_s,
          {{u"codigo_unidade"_s, chave()}, {u"codigo_empresa"_s, origem}, {u"dblink"_s, u"unid_norte"_s}});
    linha(u"korva_ven.recepcao_produto"_s, {{u"id_recepcao_produto"_s, rec}});
    linha(u"korva_ven.item_recepcao_produto"_s,
          {{u"id_item_recepcao_produto"_s, irp}, {u"id_recepcao_produto"_s, rec}});
    linha(u"korva_ven.consistencia_item_recepcao"_s, {{u"id_consistencia_item_recepcao"_s, chave()},
                                                      {u"sequencial_pedido"_s, m_pedido2},
                                                      {u"numero_caixa"_s, u"R%1"_s.arg(n(lr))},
                                                      {u"id_item_recepcao_produto"_s, irp},
                                                      {u"codigo_empresa_origem"_s, origem}});
    const double f = chave(), tp = chave(), op = chave();
    linha(u"korva_pcp.familia"_s, {{u"id_familia"_s, f}, {u"descricao"_s, u"COSTELA"_s}});
    linha(u"korva_pcp.tabela_pcp"_s, {{u"id_tabela_pcp"_s, tp}, {u"id_familia"_s, f}});
    linha(u"korva_pcp.ordem_producao"_s, {{u"id_ordem_producao"_s, op}, {u"id_tabela_pcp"_s, tp}});
    linha(u"korva_pcp.lote_entrada"_s,
          {{u"id_lote_entrada"_s, lr}, {u"codigo_sif"_s, 2277}, {u"id_item_recepcao_produto"_s, irp}});
    linha(
        u"korva_pcp.quarteio"_s,
        {{u"id_quarteio"_s, chave()}, {u"id_lote_entrada"_s, lr}, {u"id_registro_abate"_s, 907}, {u"banda"_s, u"2"_s}});
    linha(u"korva_pec.pesagem_desossa"_s, {{u"id_pesagem_desossa"_s, chave()},
                                           {u"id_ordem_producao"_s, op},
                                           {u"id_lote_entrada"_s, lr},
                                           {u"id_registro_abate"_s, 907},
                                           {u"data_movimento"_s, QDateTime(QDate(2026, 12, 11), QTime(9, 0))}});
    caixa(m_pedido2, u"COSTELA JANELA"_s, u"7891234567925"_s, 15.5, tp, 1004);

    respostas({u"OK"_s, u"OK"_s});
    EXPECT_EQ(exporta(), QString());
    const QString doc = documentoPedido(m_pedido2);
    const qsizetype i = doc.indexOf(u"<nomeQuarto>COSTELA</nomeQuarto>"_s);
    ASSERT_GE(i, 0) << doc.toStdString();
    const QString entrada = doc.mid(doc.lastIndexOf(u"<entrada>"_s, i),
                                    doc.indexOf(u"</entrada>"_s, i) - doc.lastIndexOf(u"<entrada>"_s, i));
    for (const QString& parte :
         {u"<dataAbate>2026-12-08 05:10:00 UTC</dataAbate><loteAbate>3</loteAbate>"
          u"<sequencialAbateLote>11</sequencialAbateLote><sexo>F</sexo><idBanda>2</idBanda>"_s,
          u"<pesoCarcacaQuente>139.500</pesoCarcacaQuente>"_s,
          u"<sifFrigorifico>4455</sifFrigorifico><razaosocialFrigorifico>FRIGORÍFICO UNIDADE NORTE"_s,
          u"<nomePropriedade>FAZENDA RIO CLARO</nomePropriedade><razaoSocialPropriedade>FAZENDA RIO CLARO"_s,
          u"<cnpjPropriedade>"_s + test::cnpjDe(u"445566770001"_s) + u"</cnpjPropriedade>"_s,
          u"<sifDesossa>2277</sifDesossa>"_s})
        EXPECT_TRUE(entrada.contains(parte)) << parte.toStdString() << "\n" << entrada.toStdString();
    // The first order's own entries stay as they were.
    EXPECT_EQ(semChaves(documentoPedido(m_pedido1)).toUtf8(), [] {
        QFile g(test::sourceDir() + u"/tests/integrations/golden/safetrace_pedido_abate_S.xml"_s);
        return g.open(QIODevice::ReadOnly) ? g.readAll() : QByteArray();
    }());
}

TEST_F(SafeTraceTest, TwoWorkstationsExportingOneLoadListLeaveOneRowEach)
{
    respostas({u"OK"_s, u"OK"_s, u"OK"_s, u"OK"_s});
    test::ConnPtr outra = database().connect();
    db::Session segunda;
    segunda.attach(outra.get());
    std::string erroOutra;
    // Two exports on two connections, the second while the first's rows are
    // still uncommitted: the second waits at the keys and updates them.
    session().startTransaction();
    EXPECT_EQ(exporta(), QString());
    std::thread segundo([&] {
        db::Session::setDefaultSession(&segunda);
        try {
            U_IntegracaoSafeTrace(std::make_unique<BibliotecaSafeTrace>())
                .EnviaRomaneioSafeTrace(m_romaneio, m_empresa);
        } catch (const std::exception& e) {
            erroOutra = e.what();
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    session().commit();
    segundo.join();
    db::Session::setDefaultSession(&session());
    EXPECT_EQ(erroOutra, std::string());
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.safetrace WHERE sequencial_romaneio = %1"_s.arg(n(m_romaneio))),
              u"1"_s);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.safetrace_pedido WHERE sequencial_pedido IN (%1, %2)"_s.arg(
                  n(m_pedido1), n(m_pedido2))),
              u"2"_s);
    segunda.detach();
}

TEST_F(SafeTraceTest, ThePasswordGoesToTheLibraryOnly)
{
    // A service that echoes what it got.
    respostas({u"FALHA senha "_s + kSenhaSafeTrace + u" recusada"_s});
    const QString erro = exporta();
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_FALSE(erro.contains(kSenhaSafeTrace)) << erro.toStdString();
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva.notificacao WHERE mensagem LIKE '%%1%' OR assunto LIKE '%%1%'"_s.arg(
                  kSenhaSafeTrace)),
              u"0"_s);
    EXPECT_EQ(
        scalar(u"SELECT count(*) FROM korva_ven.safetrace_pedido WHERE xml_remessa LIKE '%%1%'"_s.arg(kSenhaSafeTrace)),
        u"0"_s);
    EXPECT_TRUE(chamadas().value(0).endsWith(kSenhaSafeTrace));
}

} // namespace

namespace {

// The document's writer: markup in a text is escaped, a control character
// goes as a blank, an empty list is an empty element, no namespace.
TEST(SafeTraceXml, TextsAreEscapedAndControlCharactersGoAsBlanks)
{
    pedido p;
    p.numeroPedido = u"77"_s;
    p.emailRetorno = u"a&b<c>@x"_s;
    p.sifFrigorifico = u"12\t34\n"_s;
    EXPECT_EQ(GeraXMLSafeTrace(p),
              u"<?xml version=\"1.0\"?><pedido><tipoProteina></tipoProteina><numeroPedido>77</numeroPedido>"
              u"<emailRetorno>a&amp;b&lt;c&gt;@x</emailRetorno><sifFrigorifico>12 34 </sifFrigorifico>"
              u"<siglaWebService></siglaWebService><entradas></entradas><caixas></caixas></pedido>"_s);
    romaneio r;
    EXPECT_EQ(GeraXMLSafeTrace(r), u"<?xml version=\"1.0\"?><pedidos></pedidos>"_s);
}

} // namespace
