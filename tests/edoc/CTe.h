/*
 * Prepares a database in which one company can send its CT-e to a fake document manager, and gives
 * tests the means to add CT-e, work the eDoc centre and read its result. Set-up starts the manager
 * first, because its port goes into the company's parameters, then clears earlier rows and stores
 * the company, its parties and a fixed server date. A test inserts CT-e and vehicles, opens the
 * centre on their ids and acts on it from a callback while it is shown. What happened is then read
 * from the coloured progress log and from the CT-e's row. A CT-e's number ties these together: its
 * id is 9000 plus that number.
 */
#pragma once

// Company 3's CT-e as shipping leaves them for the centre: closed, with valid
// keys (model 57) and tax numbers, on a fake manager.

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "edoc/U_eDoc.h"
#include "support/FakeDocumentManager.h"
#include "support/NFe.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QMap>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>
#include <memory>

namespace korva::test {

// Group, user, password and tax number are repeated as literals in the rows SetUp stores for
// company 3. The two have to be changed together, or the centre would present itself with data
// other than what the manager was given.
inline const FakeDocumentManager::Credentials kManagerCTe{QStringLiteral("grupo 3"),
                                                         QStringLiteral("33.444.555/0001-81"),
                                                         QStringLiteral("envio"), QStringLiteral("s3gr3d0")};

// The key of CT-e number n of company 3 (SP), series 1.
inline QString chaveCTe(int n, int forma = 1)
{
    // The last argument is the eight-digit code inside the key: number 7 gives 20000007. It
    // differs by number and keeps its eight digits up to number 79999999. State 35 and the tax
    // number match the company's row, and cte() stores the same day as the emission date.
    return chaveAcesso(35, QDate(2026, 12, 17), QStringLiteral("33444555000181"), 57, 1, n, forma, 20000000 + n);
}

// One paragraph of the centre's log, reduced to its text and a single colour so that a test can
// look for both together.
struct LinhaLogCTe {
    QString texto;
    QColor cor;
};

// The rows are rebuilt before each test, so a test can reuse the numbers of another without
// clashing.
class CTeFixture : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        m_dialogos = std::make_unique<ScriptedDialogs>();
        m_manager = std::make_unique<FakeDocumentManager>(kManagerCTe);
        // The manager has to be started before its port is read for the parameters further down.
        m_manager->start();
        // Exactly one year after the server date set at the end of the set-up, so the certificate
        // is still valid on that date. Moving one date calls for a look at the other.
        m_manager->setCertificateExpiry(QStringLiteral("17/12/2027 10:00:00"));
        // The tables that hang from a CT-e or a trip are emptied before the rows they refer to.
        // These deletes have no company filter, so they clear the CT-e data of the whole test
        // database.
        for (const char* t : {"korva_fis.cte_veiculo", "korva_fis.cte_motorista", "korva_fis.cte_documento",
                              "korva_fis.cte_servico_componente", "korva_fis.cte_carga", "korva_fis.cte_seguro",
                              "korva_fis.cte_docanterior", "korva_fis.cte_vale_pedagio",
                              "korva_fis.cte_complemento_componente", "korva_fis.cte_complemento",
                              "korva_fis.viagem_pedido_docanterior", "korva_fis.cte_carta_frete"})
            exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        // The CT-e are still there when cte_viagem_pedido is emptied, and this column points at
        // its rows. Clearing the link first lets those rows go before the CT-e do.
        exec(QStringLiteral("UPDATE korva_fis.cte SET id_cte_viagem_pedido = NULL"));
        exec(QStringLiteral("DELETE FROM korva_fis.cte_viagem_pedido"));
        exec(QStringLiteral("DELETE FROM korva_fis.cte_viagem"));
        exec(QStringLiteral("DELETE FROM korva_fis.cte"));
        exec(QStringLiteral("DELETE FROM korva_mat.nota_saida WHERE codigo_empresa = 3"));
        exec(QStringLiteral("DELETE FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 3"));
        exec(QStringLiteral("DELETE FROM korva_nfe.parametros WHERE codigo_empresa = 3"));
        exec(QStringLiteral("DELETE FROM korva_ven.parametros WHERE codigo_empresa = 3"));
        // The company goes last, after the rows that carry its code, and comes back before its
        // parameters.
        exec(QStringLiteral("DELETE FROM korva_fis.empresa WHERE codigo_empresa = 3"));
        exec(QStringLiteral("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf, codigo_uf) "
                            "VALUES (3, 'TRES', '33.444.555/0001-81', 'SP', 35)"));
        exec(QStringLiteral("INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (3, 1)"));
        // The port is the one the running manager reports, so it can differ from test to test and
        // cannot be a literal here. The other edoc values have to agree with kManagerCTe.
        exec(QStringLiteral(
                 "INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
                 "edoc_senha, edoc_delimitador, edoc_motivos_contingencia, versao_cte_modal, cnpj_resp_tecnico, "
                 "nome_resp_tecnico, email_resp_tecnico, fone_resp_tecnico) VALUES (3, 'http://127.0.0.1', %1, "
                 "'grupo 3', 'envio', 's3gr3d0', '|', 'Falha na SEFAZ', '3.00', '%2', 'SUPORTE', "
                 "'suporte@korva.example', '1133334444')")
                 .arg(m_manager->port())
                 .arg(cnpjDe(QStringLiteral("556667770001"))));
        // The e-mails go before their entities. The range is wider than the five entities stored
        // below, so rows a test adds from 3006 to 3009 are cleared as well.
        exec(QStringLiteral("DELETE FROM korva_ven.entidade_email WHERE id_entidade BETWEEN 3001 AND 3009"));
        exec(QStringLiteral("DELETE FROM korva_ven.entidade WHERE id_entidade BETWEEN 3001 AND 3009"));
        // 3001, 3002 and 3003 are the issuer, sender and recipient that cte() uses by default.
        // 3004 and 3005 are there for tests that name them through extra.
        const QStringList entidades = {
            QStringLiteral("(3001, 'TRES TRANSPORTES', '33.444.555/0001-81', 'SP', '110042490114')"),
            QStringLiteral("(3002, 'FRIGORIFICO REMETENTE', '%1', 'SP', '110000000111')").arg(cnpjDe(QStringLiteral("112223330001"))),
            QStringLiteral("(3003, 'MERCADO DESTINO', '%1', 'MG', '0620000000100')").arg(cnpjDe(QStringLiteral("223334440001"))),
            QStringLiteral("(3004, 'TOMADOR PAGADOR', '%1', 'PR', 'ISENTO')").arg(cnpjDe(QStringLiteral("334445550001"))),
            QStringLiteral("(3005, 'OUTRA TRANSPORTADORA', '%1', 'SP', '110000000222')").arg(cnpjDe(QStringLiteral("445556660001"))),
        };
        exec(QStringLiteral("INSERT INTO korva_ven.entidade (id_entidade, nome, cpf_cnpj, uf, rg_inscricao) VALUES ") +
             entidades.join(QLatin1Char(',')));
        // The categories are not deleted above, so from the second set-up on they may already
        // exist; without ON CONFLICT the insert would then fail.
        exec(QStringLiteral("INSERT INTO korva_fis.categoria_cte (id_categoria_cte, descricao, documento_manual, "
                            "documento_emitido_fora_sistema) VALUES (1, 'NORMAL', 0, 0), (2, 'MANUAL', 1, 0), "
                            "(3, 'FORA DO SISTEMA', 0, 1) ON CONFLICT DO NOTHING"));
        // The third argument, false, makes the setting last for the session and not just the
        // current transaction. The time is two hours after the default emission date of cte().
        exec(QStringLiteral("SELECT set_config('korva.data_servidor', '2026-12-17 10:00:00', false)"));
    }

    void TearDown() override
    {
        // The manager and the dialogs are gone before the base takes down what they were built on
        // top of.
        m_manager.reset();
        m_dialogos.reset();
        DbTest::TearDown();
    }

    // CT-e number n (id 9000 + n) in typing, old layout; extra replaces or
    // adds columns (SQL literals).
    double cte(int n, const QMap<QString, QString>& extra = {})
    {
        const QString chave = chaveCTe(n);
        // The map is keyed by column, so a column cannot appear twice in the INSERT. The key and
        // its code both come from chaveCTe(n): a test that replaces chave_acesso has to replace
        // cct too if they are to agree. mid(35, 8) takes the code out of the key, 20000007 for
        // number 7.
        QMap<QString, QString> c = {
            {QStringLiteral("id_cte"), QString::number(9000 + n)},
            {QStringLiteral("codigo_empresa"), QStringLiteral("3")},
            {QStringLiteral("numero_documento"), QString::number(n)},
            {QStringLiteral("situacao"), QStringLiteral("'D'")},
            {QStringLiteral("fechado"), QStringLiteral("1")},
            {QStringLiteral("forma_emissao"), QStringLiteral("1")},
            {QStringLiteral("tipo_cte"), QStringLiteral("0")},
            {QStringLiteral("tipo_servico"), QStringLiteral("0")},
            {QStringLiteral("tomador_papel"), QStringLiteral("0")},
            {QStringLiteral("id_categoria_cte"), QStringLiteral("1")},
            {QStringLiteral("emitente_id_entidade"), QStringLiteral("3001")},
            {QStringLiteral("remetente_id_entidade"), QStringLiteral("3002")},
            {QStringLiteral("destinatario_id_entidade"), QStringLiteral("3003")},
            {QStringLiteral("serie"), QStringLiteral("'1'")},
            {QStringLiteral("data_emissao"), QStringLiteral("TIMESTAMP '2026-12-17 08:00:00'")},
            {QStringLiteral("usuario_criacao"), QStringLiteral("'EXPEDICAO'")},
            {QStringLiteral("chave_acesso"), QLatin1Char('\'') + chave + QLatin1Char('\'')},
            {QStringLiteral("cct"), QLatin1Char('\'') + chave.mid(35, 8) + QLatin1Char('\'')},
            {QStringLiteral("cfop"), QStringLiteral("'5353'")},
            {QStringLiteral("cfop_descricao"), QStringLiteral("'PRESTACAO DE SERVICO DE TRANSPORTE'")},
            {QStringLiteral("forma_pagamento"), QStringLiteral("0")},
            {QStringLiteral("tipo_ambiente"), QStringLiteral("1")},
            {QStringLiteral("processo_emissao_cte_versao"), QStringLiteral("'KORVA 1.0'")},
            {QStringLiteral("cidade_ini_cmun"), QStringLiteral("'3550308'")},
            {QStringLiteral("cidade_ini_xmun"), QStringLiteral("'SAO PAULO'")},
            {QStringLiteral("cidade_ini_uf"), QStringLiteral("'SP'")},
            {QStringLiteral("cidade_fim_cmun"), QStringLiteral("'3106200'")},
            {QStringLiteral("cidade_fim_xmun"), QStringLiteral("'BELO HORIZONTE'")},
            {QStringLiteral("cidade_fim_uf"), QStringLiteral("'MG'")},
            {QStringLiteral("emitente_cnpj"), QStringLiteral("'33444555000181'")},
            {QStringLiteral("emitente_inscricao_estadual"), QStringLiteral("'110042490114'")},
            {QStringLiteral("emitente_razao_social"), QStringLiteral("'TRES TRANSPORTES LTDA'")},
            {QStringLiteral("emitente_logradouro"), QStringLiteral("'RUA DO PORTO'")},
            {QStringLiteral("emitente_numero"), QStringLiteral("'10'")},
            {QStringLiteral("emitente_bairro"), QStringLiteral("'CENTRO'")},
            {QStringLiteral("emitente_cidade_codigo_ibge"), QStringLiteral("'3550308'")},
            {QStringLiteral("emitente_cidade"), QStringLiteral("'SAO PAULO'")},
            {QStringLiteral("emitente_cep"), QStringLiteral("'01001000'")},
            {QStringLiteral("emitente_uf"), QStringLiteral("'SP'")},
            {QStringLiteral("emitente_uf_codigo_ibge"), QStringLiteral("'35'")},
            {QStringLiteral("remetente_cnpj"), QLatin1Char('\'') + cnpjDe(QStringLiteral("112223330001")) + QLatin1Char('\'')},
            {QStringLiteral("remetente_inscricao_estadual"), QStringLiteral("'110000000111'")},
            {QStringLiteral("remetente_razao_social"), QStringLiteral("'FRIGORIFICO REMETENTE'")},
            {QStringLiteral("remetente_uf"), QStringLiteral("'SP'")},
            {QStringLiteral("rem_naocontribuinte_icms"), QStringLiteral("0")},
            {QStringLiteral("destinatario_cnpj"), QLatin1Char('\'') + cnpjDe(QStringLiteral("223334440001")) + QLatin1Char('\'')},
            {QStringLiteral("destinatario_razao_social"), QStringLiteral("'MERCADO DESTINO'")},
            {QStringLiteral("destinatario_uf"), QStringLiteral("'MG'")},
            {QStringLiteral("valor_prestacao_servico_total"), QStringLiteral("1500")},
            {QStringLiteral("valor_prestacao_serv_receber"), QStringLiteral("1500")},
            {QStringLiteral("valor_total_carga"), QStringLiteral("85000")},
            {QStringLiteral("produto_predominante"), QStringLiteral("'CARNE BOVINA'")},
            {QStringLiteral("icms_cst"), QStringLiteral("'00'")},
            {QStringLiteral("icms_base_calculo"), QStringLiteral("1500")},
            {QStringLiteral("icms_aliquota"), QStringLiteral("12")},
            {QStringLiteral("icms_valor"), QStringLiteral("180")},
            {QStringLiteral("mrodo_rntrc"), QStringLiteral("'12345678'")},
        };
        // insert overwrites a default of the same name and adds the rest. Values go into the SQL
        // as they are, so a text needs its own quotes and NULL is written as the bare word.
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            c.insert(it.key(), it.value());
        // keys() and values() of a QMap come in the same order, by key, so the columns and their
        // values line up.
        exec(QStringLiteral("INSERT INTO korva_fis.cte (%1) VALUES (%2)")
                 .arg(c.keys().join(QLatin1Char(',')), c.values().join(QLatin1Char(','))));
        // The id is returned as a double, the type abreCTe takes in its list.
        return 9000 + n;
    }

    // One vehicle of the CT-e (plate, capacity, plate's state).
    void veiculo(int n, int id, const QString& placa, const QString& capacidade = QStringLiteral("25000"),
                 const QString& uf = QStringLiteral("SP"), const QString& rodado = QStringLiteral("03"))
    {
        // %1 stands twice, so vehicle 4 gets id 4 and equipment 'EQ4'. The last arg fills the
        // markers %3 to %6 in the order plate, capacity, wheel type, state, which is not the order
        // of the parameters.
        exec(QStringLiteral("INSERT INTO korva_fis.cte_veiculo (id_cte_veiculo, id_cte, codigo_equipamento, renavam, "
                            "placa, tara, capacidade_kg, capacidade_m3, tipo_propriedade_veiculo, tipo_rodado, "
                            "tipo_carroceria, uf) VALUES (%1, %2, 'EQ%1', '12345', '%3', 8000, '%4', NULL, 'P', '%5', "
                            "'02', '%6')")
                 .arg(id)
                 .arg(9000 + n)
                 .arg(placa, capacidade, rodado, uf));
    }

    void abreParametros(TF_eDoc& centro)
    {
        // Closed before the parameter changes, so that open runs the query again for company 3 and
        // does not keep an earlier result.
        centro.Q_Parametros->close();
        centro.Q_Parametros->paramByName(QStringLiteral("codigo_empresa")).setAsInteger(3);
        centro.Q_Parametros->open();
    }

    // The centre on the CT-e of key 15; passos runs while it is shown.
    void abreCTe(const QList<double>& ids, const std::function<void(TF_eDoc&)>& passos)
    {
        // The centre lives only for this call, so its log and fields have to be read inside
        // passos.
        TF_eDoc centro;
        // The id list is kept outside the centre under its number. It is cleared first so that ids
        // from an earlier call do not join these.
        LimpaClausulaIn(15);
        for (double id : ids)
            InsereClausulaIn(15, id);
        // Registered before the centre is opened, since gerenciarCTe does not return until the
        // dialog is done. The lambda may hold references because it runs within this call.
        m_dialogos->expectModal([&](QWidget*) {
            passos(centro);
            return 0;
        });
        centro.gerenciarCTe();
        m_dialogos->verify();
    }

    // The colour is that of the line's first fragment, so a line in several colours is reported
    // with the first one. An empty paragraph has no fragment and counts as black.
    static QList<LinhaLogCTe> logCTe(const TF_eDoc& centro)
    {
        QList<LinhaLogCTe> r;
        const QTextDocument& d = *centro.RichProgresso->document();
        for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
            const QTextBlock::iterator i = b.begin();
            r.append({b.text(), !i.atEnd() && i.fragment().isValid() ? i.fragment().charFormat().foreground().color()
                                                                     : QColor(Qt::black)});
        }
        return r;
    }
    // Text and colour have to match on the same line; the same text in another colour does not
    // count. The text may be just a part of the line.
    static bool temLinha(const QList<LinhaLogCTe>& linhas, const QString& parte, const QColor& cor)
    {
        for (const LinhaLogCTe& l : linhas)
            if (l.texto.contains(parte) && l.cor == cor)
                return true;
        return false;
    }
    // Reads the stored row and not the centre's own data, so it shows what reached the database.
    QString situacaoCTe(int n)
    {
        return scalar(QStringLiteral("SELECT situacao FROM korva_fis.cte WHERE id_cte = %1").arg(9000 + n));
    }

    // Declared before the manager, so the manager is destroyed first here too, in the same order
    // as in TearDown.
    std::unique_ptr<ScriptedDialogs> m_dialogos;
    std::unique_ptr<FakeDocumentManager> m_manager;
};

} // namespace korva::test
