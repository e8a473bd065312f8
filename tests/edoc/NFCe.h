/*
 * Sets up a whole point of sale for the NFC-e tests: rows for company 3, a fake manager, scripted
 * dialogs and a shell that records instead of acting. SetUp installs the session and the shell as
 * the globals the module works with, and creates the TF_eDoc last; TearDown undoes this starting
 * from the TF_eDoc. A test usually builds a coupon with cupom and pagamento, calls configura, runs
 * an operation, and then looks at the row through coluna, at the requests the fake received and at
 * the tape through naFita.
 */
#pragma once

#include "core/Global_Library.h"
#include "core/Shell.h"
#include "edoc/U_eDoc.h"
#include "support/FakeDocumentManager.h"
#include "support/NFe.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

namespace korva::test {

// The password contains & and =, which would split a form or query if sent unescaped. SetUp writes
// the same group, user and password into korva_pdv.parametros, so both places must change
// together.
inline const FakeDocumentManager::Credentials kManagerPDV{QStringLiteral("pdv 3"), QStringLiteral("33444555000181"),
                                                         QStringLiteral("caixa"), QStringLiteral("c@ixa&3=")};

// The desktop's open and print, recorded.
class ShellCupom : public Shell {
public:
    // Returning true lets the caller go on as if the desktop had taken the file; the path is kept
    // for the test to check.
    bool open(const QString& file) override
    {
        abertos << file;
        return true;
    }
    bool print(const QString& file) override
    {
        impressos << file;
        return true;
    }
    QStringList abertos, impressos;
};

// Company 3's point of sale in SP (IBGE 3550308) through a fake manager, on
// the module's own second connection. Coupons are ids 900 + n, number n,
// dated this month (the key follows the emission's month).
class NFCeTest : public DbTest {
protected:
    static void SetUpTestSuite()
    {
        DbTest::SetUpTestSuite();
        // The flag is static and shared by the fixtures derived from this one. Without the reset,
        // a second suite in the same process would take the base rows as already loaded.
        m_carregado = false;
    }

    void SetUp() override
    {
        DbTest::SetUp();
        // The password from a password file, as the host's, so that the
        // module's second connection finds it too.
        ASSERT_TRUE(m_pasta.isValid());
        m_conexao = connectWithPassFile(database().name(), m_pasta.path());
        m_sessao.attach(m_conexao.get());
        // From here on the default session runs over the second connection. emissao() queries
        // through it, so it cannot be used before this point.
        db::Session::setDefaultSession(&m_sessao);
        m_dialogos = std::make_unique<ScriptedDialogs>();
        m_manager = std::make_unique<FakeDocumentManager>(kManagerPDV);
        // The NF-e print after an authorisation downloads its DANFE.
        m_manager->setDrawDanfe(true);
        m_manager->start();
        Shell::setInstance(&m_shell);
        // Clears what a test may have changed, dependent rows first. The tables filled in the
        // block below are not in this list, which is why they can be loaded once per suite; a test
        // that changes one of them leaves the change to the next test.
        exec(QStringLiteral("DELETE FROM korva_pdv.tef_operacao; DELETE FROM korva_pdv.cupom_recebimento; "
                            "DELETE FROM korva_pdv.cupom_item; DELETE FROM korva_pdv.cupom; "
                            "DELETE FROM korva_pdv.pdv_log_tipo_emissao; DELETE FROM korva_pdv.pdv; "
                            "DELETE FROM korva_pdv.parametros; DELETE FROM korva_pdv.parametros_venda; "
                            "DELETE FROM korva_pdv.empresa; DELETE FROM korva_pdv.nota_tecnica_vigencia; "
                            "DELETE FROM korva_fis.empresa WHERE codigo_empresa = 3"));
        if (!m_carregado) {
            // Base rows that the tests share: a buyer with a rural property, two order categories,
            // products, payment forms and a card operator. The raw string holds three CNPJs as
            // placeholders, filled in by cnpjDe from their first twelve digits.
            exec(QStringLiteral(R"sql(
INSERT INTO korva_pdv.cliente (id_cliente, razao_social, tipo_pessoa, cpf_cnpj, endereco, numero, bairro,
  codigo_ibge_cidade, cidade, uf, cep, fone) VALUES
  (1, 'JOAO DA SILVA', 'F', '52998224725', 'RUA DO COMERCIO', '45', 'CENTRO', '3550308', 'SAO PAULO', 'SP',
   '01001-000', '(11) 3333-4444');
INSERT INTO korva_pdv.propriedade_rural (id_propriedade_rural, id_cliente, nome, cnpj, endereco, numero, bairro,
  codigo_ibge_cidade, cidade, uf, cep, fone) VALUES
  (1, 1, 'FAZENDA BOA VISTA', '%1', 'ESTRADA MUNICIPAL KM 12', NULL, 'ZONA RURAL', '3548708', 'SAO CARLOS', 'SP',
   '13560-000', '16 3371-0000');
INSERT INTO korva_pdv.categoria_pedido (sequencial_categoria_pedido, descricao, utiliza_intermediador,
  cnpj_intermediador, identificacao_perfil) VALUES (1, 'BALCAO', 0, NULL, NULL), (2, 'MARKETPLACE', 1, '%2', 'LOJA-77');
INSERT INTO korva_pdv.natureza_operacao VALUES ('5102', 'VENDA DE MERCADORIA ADQUIRIDA'), ('5405', 'VENDA COM ST');
INSERT INTO korva_pdv.classificacao_fiscal VALUES (1, '0201.30.00', '17.083.00'), (2, '1601.00.00', NULL);
INSERT INTO korva_pdv.produto VALUES (1, '1001', 'PICANHA BOVINA', 'KG', 1), (2, '2002', 'LINGUICA TOSCANA', 'KG', 2);
INSERT INTO korva_pdv.forma_pagamento VALUES (1, 'DINHEIRO', '01', NULL), (2, 'CARTAO CREDITO', '03', NULL),
  (3, 'PIX', '17', NULL), (4, 'OUTROS', '99', 'VALE DA CASA');
INSERT INTO korva_pdv.entidade VALUES (1, 'REDE ADQUIRENCIA SA', '%3');
INSERT INTO korva_pdv.operadora_cartao VALUES (1, 'MASTERCARD CREDITO', 'REDE', 1);
)sql")
                     .arg(cnpjDe(QStringLiteral("112223330001")), cnpjDe(QStringLiteral("445556660001")),
                          cnpjDe(QStringLiteral("010270000001"))));
            m_carregado = true;
        }
        exec(QStringLiteral("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf, codigo_uf) "
                            "VALUES (3, 'TRES', '33.444.555/0001-81', 'SP', 35)"));
        // Some values carry blanks that the reader has to cope with: the street has one at both
        // ends, the city one at its end, and the contingency reasons have a blank entry between
        // two semicolons. The points of sale differ too: 1 to 3 are active and online, 4 is
        // inactive with emission type 9 and a contingency date, and 5 is offline.
        exec(QStringLiteral(R"sql(
INSERT INTO korva_pdv.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, inscricao_estadual, endereco, numero,
  bairro, codigo_ibge_cidade, cidade, uf, cep, fone, regime_tributario) VALUES
  (3, 'FRIGORIFICO TRES LTDA', 'CASA DE CARNES TRES', '33.444.555/0001-81', '110.042.490.114', ' AV. BRASIL ', '1000',
   'JARDIM AMERICA', '3550308', 'SAO PAULO ', 'SP', '01430-001', '(11) 5555-1234', 3);
INSERT INTO korva_pdv.parametros (codigo_empresa, edoc_usuario, edoc_host, edoc_porta, edoc_grupo, edoc_senha,
  edoc_motivos_contingencia, edoc_delimitador, versao_xml_nfce, versao_xml, identificacao_ambiente_nfce,
  cnpj_resp_tecnico, nome_resp_tecnico, email_resp_tecnico, fone_resp_tecnico) VALUES
  (3, 'caixa', 'http://127.0.0.1', '%1', 'pdv 3', 'c@ixa&3=', 'Falha na SEFAZ; ;Sem internet', '|', '4.00', '4.00', '1',
   '%2', 'SOFTWARE HOUSE', 'suporte@exemplo.com.br', '1140041234');
INSERT INTO korva_pdv.parametros_venda VALUES (3, '2');
INSERT INTO korva_pdv.pdv (sequencial_pdv, codigo_empresa, descricao, ativo, modo_integracao, tipo_emissao,
  contingencia_data) VALUES (1, 3, 'CAIXA 1', 1, 'ONLINE', 1, NULL), (2, 3, 'CAIXA 2', 1, 'ONLINE', 1, NULL),
  (3, 3, 'CAIXA 3', 1, 'ONLINE', 1, NULL), (4, 3, 'CAIXA 4', 0, 'ONLINE', 9, TIMESTAMP '2026-11-02 08:00:00'),
  (5, 3, 'CAIXA 5', 1, 'OFFLINE', 1, NULL);
)sql")
                 .arg(m_manager->port())
                 .arg(cnpjDe(QStringLiteral("998887770001"))));
        // Created after the session, the shell, the manager and the rows, so whatever it reads
        // from them is already in place.
        m_centro = std::make_unique<TF_eDoc>();
        m_fita = std::make_unique<QTextEdit>();
    }

    void TearDown() override
    {
        // The window goes first, while the session, the shell and the manager it works with still
        // exist.
        m_centro.reset();
        m_fita.reset();
        // The instance points to a member of this fixture, so it is withdrawn before the fixture
        // is destroyed.
        Shell::setInstance(nullptr);
        Global_Library::libera();
        m_manager.reset();
        m_dialogos.reset();
        // The session was attached to the raw pointer of m_conexao, so it must let go before the
        // connection is closed.
        m_sessao.detach();
        m_conexao.reset();
        DbTest::TearDown();
    }

public:
    // The server's day (its zone may not be the machine's).
    static QDate emissao()
    {
        return QDate::fromString(db::Session::defaultSession()->exec(QStringLiteral("SELECT current_date::text")).text(0, 0),
                                 QStringLiteral("yyyy-MM-dd"));
    }

protected:
    // The key depends on the emission form and the month, so a coupon issued in another form has
    // another key. Model 65 takes series 1 and other models series 2. The numeric code is 20000000
    // + n, which gives 20000001 for coupon 1; cupom stores the same number in senha_chave_acesso.
    // Leaving out the date costs a query, since the default calls emissao().
    static QString chaveCupom(int n, int forma = 1, const QDate& data = emissao(), int modelo = 65)
    {
        return chaveAcesso(35, data, QStringLiteral("33444555000181"), modelo, modelo == 65 ? 1 : 2, n, forma,
                           20000000 + n);
    }

    // Coupon n in the state with the given columns (SQL values), two items
    // (CST 000 and 060) and the given payments.
    double cupom(int n, const QString& extra = {}, const QString& situacao = QStringLiteral("D"), int forma = 1,
                 const QDate& data = emissao())
    {
        const double id = 900 + n;
        // The key is computed from the same form and date that go into the row; if they differed,
        // the key would contradict its own coupon.
        exec(QStringLiteral("INSERT INTO korva_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, "
                            "serie, numero_documento, serie_nfe, chave_acesso, senha_chave_acesso, situacao, "
                            "tipo_emissao_nfce, data_emissao, valor_troco, cpf, id_cliente, sequencial_categoria_pedido) "
                            "VALUES (%1, 3, 1, %2, '1', %2, '2', '%3', '%4', '%5', %6, TIMESTAMP '%7 09:30:15', 4.50, "
                            "NULL, NULL, 1)")
                 .arg(id)
                 .arg(n)
                 .arg(chaveCupom(n, forma, data), QString::number(20000000 + n), situacao)
                 .arg(forma)
                 .arg(data.toString(QStringLiteral("yyyy-MM-dd"))));
        // The extra columns come as an update after the insert, so they can replace the values set
        // above, NULLs included. The text goes into the SQL as it is, and strings need their own
        // quotes.
        if (!extra.isEmpty())
            exec(QStringLiteral("UPDATE korva_pdv.cupom SET %1 WHERE id_cupom = %2").arg(extra).arg(id));
        // The gross values are 2.5 x 40 = 100 and 1 x 25.5, together 125.5. Payments that are to
        // settle the coupon have to add up to that.
        item(id, 1, 1, QStringLiteral("000"), 2.5, 40, 18);
        item(id, 2, 2, QStringLiteral("060"), 1, 25.5, 0);
        return id;
    }
    void item(double cupom, int seq, int produto, const QString& cst, double qtd, double unitario, double aliquota)
    {
        const double bruto = qtd * unitario;
        // The item's id is the coupon's times ten plus the sequence: item 1 of coupon 901 is 9011,
        // which allows nine items before ids run into the next coupon's. The tax base is the gross
        // value when there is a rate and 0 otherwise: 100 at 18 gives 18, and the CST 060 item
        // gives 0. The total of taxes is taken as 30 % of the gross value, so 30 and 7.65.
        exec(QStringLiteral("INSERT INTO korva_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, sequencial_produto, "
                            "codigo_barra, codigo_natureza_operacao, quantidade, valor_unitario, valor_bruto, origem, "
                            "icms_cst, icms_base_calculo, icms_aliquota, icms_valor, pis_cst, cofins_cst, "
                            "valor_total_tributos) VALUES (%1, %2, %3, %4, '789100000%4%4%4', '%5', %6, %7, %8, 0, '%9', "
                            "%10, %11, %12, '49', '49', %13)")
                 .arg(cupom * 10 + seq)
                 .arg(cupom)
                 .arg(seq)
                 .arg(produto)
                 .arg(cst == QLatin1String("060") ? QStringLiteral("5405") : QStringLiteral("5102"))
                 .arg(qtd)
                 .arg(unitario)
                 .arg(bruto)
                 .arg(cst)
                 .arg(aliquota > 0 ? bruto : 0)
                 .arg(aliquota)
                 .arg(bruto * aliquota / 100)
                 .arg(bruto * 0.3));
    }
    // A payment: origin 'T' (with its TEF sale) or 'M'.
    void pagamento(double cupom, int seq, int forma, double valor, const QString& origem = QStringLiteral("M"))
    {
        const double id = cupom * 10 + seq;
        // Origin T fills in the card operator and the authorisation protocol and adds a TEF row
        // under the same id; with M both columns are NULL. The acquirer and card names are written
        // in either case, so they do not tell the two apart.
        exec(QStringLiteral("INSERT INTO korva_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, "
                            "valor, origem, id_operadora_cartao, rede, nome_adm_cartao, protocolo_autorizacao) VALUES "
                            "(%1, %2, %3, %4, '%5', %6, 'REDE', 'MASTERCARD', %7)")
                 .arg(id)
                 .arg(cupom)
                 .arg(forma)
                 .arg(valor)
                 .arg(origem, origem == QLatin1String("T") ? QStringLiteral("1") : QStringLiteral("NULL"),
                      origem == QLatin1String("T") ? QStringLiteral("'784512'") : QStringLiteral("NULL")));
        if (origem == QLatin1String("T"))
            exec(QStringLiteral("INSERT INTO korva_pdv.tef_operacao VALUES (%1, %1, 'CRT')").arg(id));
    }
    // The identified coupon of the golden texts: buyer with a rural
    // property, card through TEF and cash with change, an e-mail.
    double cupomIdentificado(int n)
    {
        // The property belongs to the same client 1 that is set as buyer. The two payments, 100
        // and 25.5, match the 125.5 of the items.
        const double id = cupom(n, QStringLiteral("cpf = '52998224725', id_cliente = 1, id_propriedade_rural = 1, "
                                                  "email = 'joao@exemplo.com.br', observacoes = 'Volte sempre'"));
        pagamento(id, 1, 2, 100, QStringLiteral("T"));
        pagamento(id, 2, 1, 25.5);
        return id;
    }

    void configura(TOrigemEnvio_Log origem = oePDV)
    {
        // Tests that change korva_pdv.pdv call this again after the update and before the next
        // operation, so that the new settings take effect.
        m_centro->setarParametrosEDocNFCe(3, tcDBE, 1, origem);
    }
    QString coluna(double id, const QString& c)
    {
        // The column may be any SQL expression, so a test can join several columns with concat and
        // compare them at once.
        return scalar(QStringLiteral("SELECT %1 FROM korva_pdv.cupom WHERE id_cupom = %2").arg(c).arg(id));
    }
    static TFormaEmissao forma(int codigo, const QString& descricao, const QString& motivo = {})
    {
        TFormaEmissao f;
        f.codigo = qint16(codigo);
        f.descricao = descricao;
        f.MotivoContingencia = motivo;
        return f;
    }
    // The tape's lines with their colour.
    QList<QPair<QString, QColor>> fita() const
    {
        QList<QPair<QString, QColor>> r;
        for (QTextBlock b = m_fita->document()->begin(); b.isValid(); b = b.next()) {
            const QTextBlock::iterator i = b.begin();
            // The colour is that of the line's first fragment, so a line in two colours reports
            // the first. An empty line counts as black, and so does text without a colour of its
            // own.
            r.append({b.text(), !i.atEnd() && i.fragment().isValid() ? i.fragment().charFormat().foreground().color()
                                                                     : QColor(Qt::black)});
        }
        return r;
    }
    bool naFita(const QString& parte, const QColor& cor) const
    {
        // Text and colour must match on the same line; the text may be just a part of it.
        for (const auto& [t, c] : fita())
            if (t.contains(parte) && c == cor)
                return true;
        return false;
    }

    ShellCupom m_shell;
    QTemporaryDir m_pasta;
    // Declared before the session that is attached to it, so it is also destroyed after it.
    ConnPtr m_conexao;
    db::Session m_sessao;
    std::unique_ptr<ScriptedDialogs> m_dialogos;
    std::unique_ptr<FakeDocumentManager> m_manager;
    std::unique_ptr<TF_eDoc> m_centro;
    std::unique_ptr<QTextEdit> m_fita;
    static inline bool m_carregado = false;
};

} // namespace korva::test
