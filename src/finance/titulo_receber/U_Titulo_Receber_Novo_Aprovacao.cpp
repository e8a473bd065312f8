// Sending a hand-entered title for approval and back, and its approval report.
#include "core/PastaPrivada.h"
#include "core/U_KORVA.h"
#include "db/DbError.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/RowAsRead.h"
#include "db/Session.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Estilo.h"
#include "framework/U_Preview.h"
#include "print/PageReport.h"
#include "print/ReportPainter.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <vector>

namespace korva {

using namespace titulo_receber;

namespace {

// The inner joins drop a title whose company is not among the permitted ones, leaving the report
// empty; the left joins keep titles without a customer, bank or similar. The CASE tests avoid a
// lone " - " when a code is null. In a foreign currency the updated value is the open balance,
// rounded to 2 places, times the index value of the day: 1000 with 400 settled at 5.10 gives 600 *
// 5.10 = 3060. A title with several invoice links comes back as several rows.
const QString kSqlRelatorio = QStringLiteral(R"sql(SELECT /*PRG #4049*/ T.SEQUENCIAL_TITULO_RECEBER CHAVE, T.NUMERO_TITULO,
       concat('(', TO_CHAR(T.CODIGO_EMPRESA_LOCAL, 'fm00'), ') ', EL.RAZAO_SOCIAL) RAZAO_SOCIAL_EMPRESA_ORIGEM,
       concat('(', TO_CHAR(T.CODIGO_EMPRESA, 'fm00'), ') ', E.RAZAO_SOCIAL) RAZAO_SOCIAL_EMPRESA,
       concat(ES.CODIGO_ESPECIE, ' - ', ES.DESCRICAO) DESCRICAO_ESPECIE_TITULO,
       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN concat(T.CODIGO_CLIENTE, ' - ', C.RAZAO_SOCIAL) END RAZAO_SOCIAL_CLIENTE,
       CASE WHEN T.CODIGO_CLIENTE_EMITENTE IS NOT NULL THEN concat(T.CODIGO_CLIENTE_EMITENTE, ' - ', CE.RAZAO_SOCIAL) END RAZAO_SOCIAL_EMITENTE,
       CASE WHEN T.CODIGO_REPRESENTANTE IS NOT NULL THEN concat(T.CODIGO_REPRESENTANTE, ' - ', R.RAZAO_SOCIAL) END RAZAO_SOCIAL_REPRESENTANTE,
       concat(T.CODIGO_EMPENHO, ' - ', EM.DESCRICAO) DESCRICAO_EMPENHO,
       CASE WHEN T.CODIGO_BANCO IS NOT NULL THEN concat(T.CODIGO_BANCO, ' - ', B.NOME) END NOME_BANCO,
       CASE WHEN CC.NUMERO_CONTA IS NOT NULL THEN concat(CC.NUMERO_CONTA, ' - ', CC.NOME) END NOME_CONTA_CORRENTE,
       T.DATA_EMISSAO, T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO, I.DESCRICAO DESCRICAO_INDICE,
       T.VALOR, T.MULTA, T.MORA_DIARIA, T.DESCONTO, T.DATA_DESCONTO, T.ABATIMENTO,
       CASE WHEN NVL(T.CODIGO_INDICE, -1) <> NVL(CFG.MOEDA_NACIONAL, -1)
            THEN ROUND(T.VALOR - KORVA_FIN.PKG_TITULO_RECEBER__VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_RECEBER, CAST(:HOJE AS timestamp), T.CODIGO_INDICE), 2)
                 * KORVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, CAST(:HOJE AS timestamp))
            ELSE KORVA_FIN.PKG_TITULO_RECEBER__VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER, CAST(:HOJE AS timestamp)) END VALOR_ATUALIZADO,
       concat(T.USUARIO_CRIACAO, ' ', T.DATA_CRIACAO) CRIACAO, T.OBSERVACAO,
       concat('TR', T.SEQUENCIAL_TITULO_RECEBER, '_', TO_CHAR(KORVA.SYSDATE(), 'ddmmyyyy_hh24miss')) ARQUIVO
  FROM KORVA_FIN.TITULO_RECEBER T
  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA
  JOIN KORVA.EMPRESAS_PERMITIDAS EP ON EP.CODIGO_EMPRESA = T.CODIGO_EMPRESA
  JOIN KORVA_FIS.EMPRESA EL ON EL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL
  JOIN KORVA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = T.CODIGO_EMPENHO
  JOIN KORVA_FIN.ESPECIE_TITULO ES ON ES.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN (SELECT MAX(K.MOEDA_NACIONAL) MOEDA_NACIONAL FROM KORVA.CONFIG_KORVA K) CFG ON TRUE
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE
  LEFT JOIN KORVA_FIN.CLIENTE CE ON CE.CODIGO_CLIENTE = T.CODIGO_CLIENTE_EMITENTE
  LEFT JOIN KORVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE
  LEFT JOIN KORVA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO
  LEFT JOIN KORVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN KORVA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
  LEFT JOIN KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER
 WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE)sql");

// One report per title: a later sending overwrites it.
const QString kSqlGuardaRelatorio = QStringLiteral(R"sql(WITH A AS (
  UPDATE /*PRG #4049*/ KORVA_FIN.TITULO_RECEBER_ANEXO SET NOME_RELATORIO = :NOME, RELATORIO_APROVACAO = :RELATORIO
   WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE RETURNING 1)
INSERT INTO KORVA_FIN.TITULO_RECEBER_ANEXO (ID_TITULO_RECEBER_ANEXO, SEQUENCIAL_TITULO_RECEBER, NOME_RELATORIO, RELATORIO_APROVACAO)
SELECT NEXTVAL('KORVA_FIN.SQ_TITULO_RECEBER_ANEXO'), :CHAVE, :NOME, :RELATORIO
 WHERE NOT EXISTS (SELECT 1 FROM A))sql");

} // namespace

// Builds the query and the page once; GeraRelatorio then only reopens the query and prints the
// same page as preview or PDF. The report holds a plain pointer to the query, which is declared
// before it in the class and so is destroyed after it.
void TF_Titulo_Receber_Novo::montaRelatorioAprovacao()
{
    Q_RelatorioTituloReceber = std::make_unique<db::Query>();
    Q_RelatorioTituloReceber->setObjectName(QStringLiteral("Q_RelatorioTituloReceber"));
    Q_RelatorioTituloReceber->setSql(kSqlRelatorio);
    ppReport_Ocorrencia = std::make_unique<print::PageReport>();
    print::PageReport& r = *ppReport_Ocorrencia;
    r.title = QStringLiteral("Título a Receber Manual");
    r.margins = QMarginsF(10, 10, 10, 10);
    r.dataset = Q_RelatorioTituloReceber.get();
    print::ReportFont titulo;
    titulo.pointSize = 12;
    titulo.bold = true;
    print::ReportFont negrito;
    negrito.bold = true;
    r.pageHeader.height = 22;
    print::ReportElement logo;
    logo.kind = print::ReportElement::Kind::Image;
    logo.name = QStringLiteral("ppImage1");
    logo.rect = QRectF(0, 0, 40, 18);
    r.pageHeader.add(logo);
    r.pageHeader.text(QStringLiteral("ppTitulo"), QRectF(50, 4, 100, 8), r.title, titulo, Qt::AlignHCenter | Qt::AlignVCenter);
    r.pageHeader.line(QStringLiteral("ppLinhaTitulo"), QRectF(0, 20, r.bandWidth(), 0));
    // Caption, field, display format (d: date, m: amount), row, column.
    struct Item {
        const char* rotulo;
        const char* campo;
        char formato;
        int linha, coluna;
    };
    // The field names must be column names of kSqlRelatorio. They also form the element names:
    // ppDB_DESCONTO, for instance, is looked up again further down to be narrowed.
    const Item itens[] = {
        {"Local", "RAZAO_SOCIAL_EMPRESA_ORIGEM", 0, 0, 0}, {"Chave", "CHAVE", 0, 1, 0}, {"Número", "NUMERO_TITULO", 0, 1, 1},
        {"Empresa", "RAZAO_SOCIAL_EMPRESA", 0, 2, 0},       {"Espécie", "DESCRICAO_ESPECIE_TITULO", 0, 3, 0},
        {"Cliente", "RAZAO_SOCIAL_CLIENTE", 0, 4, 0},       {"Emitente", "RAZAO_SOCIAL_EMITENTE", 0, 5, 0},
        {"Agente", "RAZAO_SOCIAL_REPRESENTANTE", 0, 6, 0},  {"Conta Contábil", "DESCRICAO_EMPENHO", 0, 7, 0},
        {"Banco", "NOME_BANCO", 0, 8, 0},                   {"Conta Corrente", "NOME_CONTA_CORRENTE", 0, 9, 0},
        {"Movimento", "DATA_EMISSAO", 'd', 10, 0},          {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL", 'd', 10, 1},
        {"Vencimento", "DATA_VENCIMENTO", 'd', 11, 0},      {"Moeda", "DESCRICAO_INDICE", 0, 11, 1},
        {"Valor", "VALOR", 'm', 12, 0},                     {"Multa", "MULTA", 'm', 12, 1},
        {"Mora Diária", "MORA_DIARIA", 'm', 13, 0},         {"Desconto", "DESCONTO", 'm', 13, 1},
        {"Abatimento", "ABATIMENTO", 'm', 14, 0},           {"Valor Atualizado", "VALOR_ATUALIZADO", 'm', 14, 1},
        {"Criação", "CRIACAO", 0, 15, 0},
    };
    // The title's fields print once, from its first row (one row per invoice link).
    r.detail.height = 130;
    r.bandOfRow = [this](int row) -> const print::ReportBand* { return row == 0 ? &ppReport_Ocorrencia->detail : nullptr; };
    for (const Item& i : itens) {
        // Columns are 95 wide and rows 7 high. Multa, at row 12 and column 1, gets x = 95 and y =
        // 2 + 84 = 86, with its value starting at 128. A value in column 0 starts at 33 and is 62
        // wide, so it ends at 95, just where column 1 begins.
        const double x = i.coluna * 95, y = 2 + i.linha * 7;
        r.detail.text(QStringLiteral("ppLabel_") + QLatin1String(i.campo), QRectF(x, y, 32, 5),
                          QString::fromUtf8(i.rotulo), negrito);
        print::ReportElement* e =
            r.detail.text(QStringLiteral("ppDB_") + QLatin1String(i.campo), QRectF(x + 33, y, i.coluna ? 57 : 62, 5), {});
        e->field = QString::fromLatin1(i.campo);
        // A format of 0 adds no entry, so the field keeps its own text form. The others are
        // collected here by name because they are applied to the fields only once the query is
        // open.
        if (i.formato)
            m_formatosAprovacao.insert(e->field, i.formato == 'd' ? QStringLiteral("dd/mm/yyyy")
                                                                  : QStringLiteral("#,0.00;-#,0.00"));
    }
    // The discount's date beside its rate.
    r.detail.text(QStringLiteral("ppLabelAte"), QRectF(95 + 33 + 20, 2 + 13 * 7, 20, 5), QStringLiteral("%        Até"));
    // Placed on row 13, the row of the discount: y = 2 + 91 = 93. The date is not in itens, so its
    // field and format are set by hand.
    print::ReportElement* ate = r.detail.text(QStringLiteral("ppDB_DATA_DESCONTO"), QRectF(95 + 33 + 40, 2 + 13 * 7, 22, 5), {});
    ate->field = QStringLiteral("DATA_DESCONTO");
    m_formatosAprovacao.insert(ate->field, QStringLiteral("dd/mm/yyyy"));
    // Cut from 57 to 20 to make room on the line: the value runs from 128 to 148, the caption
    // beside it from 148 to 168, and the date from 168 to 190.
    r.detail.find(QStringLiteral("ppDB_DESCONTO"))->rect.setWidth(20);
    // Row 16 lies below the last entry of itens, at y = 114. With a height of 12 the note ends at
    // 126, inside the band's 130; another row in itens would need this line and the band's height
    // moved.
    r.detail.text(QStringLiteral("ppLabel_OBSERVACAO"), QRectF(0, 2 + 16 * 7, 32, 5), QStringLiteral("Observação"), negrito);
    print::ReportElement* obs = r.detail.text(QStringLiteral("ppDB_OBSERVACAO"), QRectF(33, 2 + 16 * 7, 157, 12), {});
    obs->field = QStringLiteral("OBSERVACAO");
    obs->wordWrap = true;

    r.pageFooter.height = 8;
    r.pageFooter.line(QStringLiteral("ppLinhaRodape"), QRectF(0, 1, r.bandWidth(), 0));
    r.pageFooter.text(QStringLiteral("ppLabelEmissao"), QRectF(0, 2, 15, 5), QStringLiteral("Emissão:"));
    r.pageFooter.text(QStringLiteral("ppDataHora"), QRectF(15, 2, 35, 5), {});
    print::ReportElement* pagina = r.pageFooter.text(QStringLiteral("ppPagina"), QRectF(80, 2, 34, 5),
                                                     QStringLiteral("Página: "), {}, Qt::AlignHCenter | Qt::AlignVCenter);
    pagina->sys = print::SysValue::PageNumber;
    // Left empty and remembered, since the user's name is filled in only when the report is
    // printed.
    ppLabelUsuarioAprovacao = r.pageFooter.text(QStringLiteral("ppLabelUsuario"), QRectF(130, 2, 60, 5), {}, {},
                                                Qt::AlignRight | Qt::AlignVCenter);
    // Fills in what is known only at printing time. A logo once loaded stays in its element and is
    // not fetched again; after a failure the next print tries again.
    r.beforePrint = [this] {
        print::PageReport& p = *ppReport_Ocorrencia;
        // A missing logo prints the report without one.
        if (print::ReportElement* logo = p.pageHeader.find(QStringLiteral("ppImage1")); logo && logo->image.isNull()) {
            try {
                logo->image = LogotipoEmpresa().value_or(QImage());
            } catch (const std::exception&) {
            }
        }
        ppLabelUsuarioAprovacao->text = QStringLiteral("Usuário: ") + UsuarioBanco();
        // A time already set on the report is preferred, and the current time serves only when
        // there is none.
        const QDateTime quando = p.printDateTime.isValid() ? p.printDateTime : QDateTime::currentDateTime();
        p.pageFooter.find(QStringLiteral("ppDataHora"))->text = db::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), quando);
    };
    // Formats belong to the fields, so they are set again after each open. Each key of
    // m_formatosAprovacao has to be a column of the query.
    Q_RelatorioTituloReceber->afterOpen = [this](db::Dataset& q) {
        for (auto it = m_formatosAprovacao.cbegin(); it != m_formatosAprovacao.cend(); ++it)
            q.fieldByName(it.key()).setDisplayFormat(it.value());
    };
}

// Opens the title's data as of Data, which drives the updated value, and either previews it or
// stores it as a PDF. When storing, errors are left to the caller, whose transaction must cover
// the write.
void TF_Titulo_Receber_Novo::GeraRelatorio(double Chave, const QDate& Data, int GeraArquivo)
{
    db::Query& q = *Q_RelatorioTituloReceber;
    q.close();
    q.paramByName(QStringLiteral("CHAVE")).setAsFloat(Chave);
    q.paramByName(QStringLiteral("HOJE")).setAsDate(Data);
    q.open();
    if (GeraArquivo == 0) {
        if (q.isEmpty()) {
            ui::Dialogs::instance().information(QStringLiteral("Não Existe dados para ser impresso."));
            return;
        }
        TF_Preview preview;
        preview.Execute(*ppReport_Ocorrencia);
        return;
    }
    // No row means nothing to store, and it is not reported: the caller's transaction goes on
    // without a report. This happens when the inner joins of the query leave the title out.
    if (q.isEmpty())
        return;
    // Made in the module's private folder and removed once stored.
    const QString nome = q.fieldByName(QStringLiteral("ARQUIVO")).asString() + QStringLiteral(".PDF");
    const QString caminho = QDir(PastaPrivada()).filePath(nome);
    // Set up before the PDF is written, so a partly written file is removed too when a step
    // throws. The QFile is declared later and hence destroyed first: the file is closed before its
    // removal, which Windows requires.
    struct Remove {
        QString f;
        ~Remove() { QFile::remove(f); }
    } remove{caminho};
    print::ReportPainter::toPdf(ppReport_Ocorrencia->generate(), caminho, ppReport_Ocorrencia->title);
    QFile arquivo(caminho);
    // Thrown rather than skipped, so that a title is not sent for approval without its report when
    // the file cannot be read.
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Não foi possível ler o arquivo %1.").arg(caminho).toStdString());
    db::Params p;
    p.add(QStringLiteral("NOME")).setAsString(nome);
    p.add(QStringLiteral("RELATORIO")).setAsBlob(arquivo.readAll());
    p.add(QStringLiteral("CHAVE")).setAsFloat(Chave);
    // Updates the title's attachment row or inserts one if there is none, within the transaction
    // the caller has open.
    sessao().exec(kSqlGuardaRelatorio, p);
}

// Switches the title between awaiting approval (N) and pending (P). It saves open changes, refuses
// settled or waiting titles, asks, stores the new situation, with the report when sending, and
// then brings the buttons and the current row in line without reloading.
void TF_Titulo_Receber_Novo_Detalhe::B_EnviarAprovacaoClick(QObject*)
{
    db::Query& t = titulo();
    ui::Dialogs& d = ui::Dialogs::instance();
    if (editando()) {
        // Changes are saved first because the update and the report work on the stored title, not
        // on the screen's row. A return title is not saved here, since the goods-return wizard
        // commits it with its own work.
        if (!m_lista->TituloDevolucao && RegistroAlterado(&t))
            Grava();
        // Saving may end the edit state; it is taken up again so that the screen stays editable if
        // a check below stops or the user declines.
        if (!editando())
            t.edit();
    }
    if (!t.fieldByName(QStringLiteral("DATA_BAIXA")).isNull()) {
        d.error(QStringLiteral("Operação não permitida! O Título já foi baixado."));
        ui::Abort();
    }
    const QString situacao = t.fieldByName(QStringLiteral("SITUACAO_APROVACAO")).asString();
    // A title already waiting cannot be sent or taken back from here until the approval has been
    // decided.
    if (situacao == QLatin1String("N")) {
        d.error(QStringLiteral("Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo "
                               "processo de Aprovação para Reabrir e realizar novas alterações!."));
        ui::Abort();
    }
    // The direction is read from the button's caption, not from the situation. The caption must
    // therefore match this text exactly, here and where it is set after the save.
    const bool envia = B_EnviarAprovacao->text() == QStringLiteral("Enviar Aprovação");
    const QString pergunta =
        situacao == QLatin1String("A")
            ? QStringLiteral("Título a Receber já Aprovado! Deseja Deseja remover a aprovação?")
            : QStringLiteral("Deseja %1 o Título à Receber?")
                  .arg(envia ? QStringLiteral("Enviar para Aprovação") : QStringLiteral("Retornar para Edição"));
    // Declining leaves the situation as it was, but changes saved above stay saved.
    if (!d.question(pergunta))
        return;
    const QString nova = envia ? QStringLiteral("N") : QStringLiteral("P");
    // Read before the transaction, as both the update and the report need the same key.
    const double chave = t.fieldByName(QStringLiteral("CHAVE")).asFloat();
    try {
        // The new situation and its report are stored together or not at all.
        sessao().transact([&] {
            db::Params p;
            p.add(QStringLiteral("SITUACAO")).setAsString(nova);
            p.add(QStringLiteral("CHAVE")).setAsFloat(chave);
            // Over the situation the screen shows only: an approval given
            // meanwhile is not taken back unseen.
            sessao().exec(QStringLiteral("UPDATE /*PRG #4050*/ KORVA_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = :SITUACAO,"
                                         " DATA_APROVACAO = NULL, USUARIO_APROVACAO = NULL"
                                         " WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE"),
                          p, db::RowAsRead(t, {QStringLiteral("SITUACAO_APROVACAO"), QStringLiteral("DATA_APROVACAO")}));
            // Runs after the update and inside the same transaction, so a failing report also
            // undoes the new situation. Returning to editing leaves a report stored earlier as it
            // is.
            if (envia)
                m_lista->GeraRelatorio(chave, DataServidor().date(), 1);
        });
    } catch (const ui::SilentAbort&) {
        // Passed on untouched, as is the row conflict below, so that neither is turned into the
        // general failure message.
        throw;
    } catch (const db::RowConflict&) {
        throw;
    } catch (const std::exception& e) {
        d.error(QStringLiteral("Falha ao enviar o Título à Receber para Aprovação. Erro: ") + QString::fromUtf8(e.what()));
        // Leaves before the caption and the row are changed, so the screen goes on showing the
        // situation that is still stored.
        return;
    }
    // The caption now names the opposite action, and the next click takes its direction from it.
    B_EnviarAprovacao->setText(envia ? QStringLiteral("Retornar Edição") : QStringLiteral("Enviar Aprovação"));
    B_EnviarAprovacao->setToolTip(envia ? QStringLiteral("Retornar Enviar Título Edição")
                                        : QStringLiteral("Enviar Título para Aprovação"));
    // The new state shown without a reload and without a pending change of
    // the row (its own changes were saved above).
    const QMap<QString, QVariant> novos{
        {QStringLiteral("SITUACAO_APROVACAO"), nova},
        {QStringLiteral("DESCRICAO_SITUACAO_APROVACAO"),
         envia ? QStringLiteral("Aguardando Aprovação") : QStringLiteral("Pendente")},
        {QStringLiteral("USUARIO_APROVA"), QVariant()},
        {QStringLiteral("DATA_APROVA"), QVariant()},
        {QStringLiteral("SITUACAO_APROVA"), nova},
        {QStringLiteral("DATA_APROVACAO"), QVariant()},
        {QStringLiteral("USUARIO_APROVACAO"), QVariant()},
    };
    // The edit state is left before the row's values are replaced and entered again afterwards, so
    // the replaced values do not count as the user's changes.
    if (editando())
        t.cancel();
    std::vector<QVariant> valores;
    for (db::Field* campo : t.fields()) {
        // The names are put in upper case to match the keys of novos. Presence decides, not the
        // value: USUARIO_APROVA is listed with a null that has to replace the old user. Fields not
        // listed keep their value, so valores has one entry per field, in field order.
        const auto it = novos.find(campo->fieldName().toUpper());
        valores.push_back(it != novos.end() ? it.value() : campo->value());
    }
    t.refreshCurrentRow(valores);
    t.edit();
    // Comes after the refresh so that it works from the new situation of the row.
    PintaSituacaoAprovacao();
    // The header is locked while the title waits for approval and opened again once it is back to
    // pending.
    HabilitaCabecalho(!envia);
}

} // namespace korva
