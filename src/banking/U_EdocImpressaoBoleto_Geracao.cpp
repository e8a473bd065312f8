// The boleto service's generation: per title, reuse a stored boleto, only
// e-mail it, or make a new one; store it with its digitable line; merge the
// call's files and open or print them.
#include "banking/U_EdocImpressaoBoleto.h"

#include "banking/U_Rel_DivergenciaHomologacao.h"
#include "banking/U_ValidacaoHomologacaoBoleto.h"
#include "banking/engine/TBoleto.h"
#include "core/Excecao.h"
#include "core/PastaPrivada.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_eDoc.h"
#include "framework/PreencheDocumento.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace korva {

namespace {

const QString CaptionErro = u".:: Erro ::."_s;
const QString CaptionInformacao = u".:: Informação ::."_s;

// Dereferenced without a test: a default session must exist before any method here touches the
// database.
db::Session& sessao() { return *db::Session::defaultSession(); }

// What the boleto form reads of the e-document centre.
struct CentroEDoc {
    bool existe = false;
    bool exibindo = false;
    bool abaNFe = false;
    bool abaNFSe = false;
};
// With no centre open, the flags all stay false, and callers need no null test of their own.
CentroEDoc centroEDoc()
{
    CentroEDoc c;
    if (!F_eDoc)
        return c;
    c.existe = true;
    c.exibindo = F_eDoc->isVisible();
    QTabWidget* abas = F_eDoc->PageControl1;
    // Asks whether the tab is shown at all, not whether it is the selected one, so both flags can
    // be true together.
    c.abaNFe = abas->isTabVisible(abas->indexOf(F_eDoc->tsNFe));
    c.abaNFSe = abas->isTabVisible(abas->indexOf(F_eDoc->tsNFSe));
    return c;
}

} // namespace

// Translates the centre's request into GerarBoleto's codes. Sending and resending both become
// origin "A" with operation "N", which notifies; viewing becomes "I", which does not notify for a
// stored boleto, and takes origin "M" only while the centre is on screen with its NFSe tab shown.
// regerar is false, so a stored boleto is reused where there is one.
bool TF_eDocImpressaoBoleto::GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel)
{
    const CentroEDoc c = centroEDoc();
    QString origem = u"A"_s;
    QString operacao = u"N"_s;
    if (Operacao == opVisualizar) {
        operacao = u"I"_s;
        if (c.existe && c.exibindo && c.abaNFSe)
            origem = u"M"_s;
    }
    return GerarBoleto(origem, operacao, 0, DataServidor().date(), QString(), false, Enviar, SomenteLinhaDigitavel);
}

// Walks the open titles row by row. Each one ends with the path of a stored or a new PDF, or with
// an empty path when the approval check finds a divergence; the collected paths are merged after
// the loop. An abort or exception in a later row does not undo here what earlier rows have stored.
bool TF_eDocImpressaoBoleto::GerarBoleto(const QString& Origem, const QString& Operacao, int OpcaoValor,
                                         const QDate& DataBase, const QString& Justificativa, bool regerar,
                                         bool Enviar, bool SomenteLinhaDigitavel)
{
    bool resultado = true;
    QStringList impressao;
    QStringList instrucoes;

    VDivergenciaHomologacao = false;
    const CentroEDoc c = centroEDoc();
    AbreTitulos(c.existe && c.exibindo && (c.abaNFe || c.abaNFSe), Origem, OpcaoValor, DataBase);
    db::Query& q = *Q_Impressao_Boleto_Laser;
    // The code below reads the current row at once, so it relies on Abort not returning.
    if (q.eof()) {
        ui::Dialogs::instance().error(u"Não há boletos a serem impressos!"_s, CaptionErro);
        ui::Abort();
    }
    // A title with a supplier authorization code needs neither bank nor account, so both checks
    // are skipped for it.
    if (texto("SUPPLIER_CODIGO_AUTORIZACAO").trimmed().isEmpty()) {
        if (campo("CODIGO_BANCO").isNull()) {
            ui::Dialogs::instance().error(u"O título referente a nota "_s + texto("nota_saida")
                                              + u" não esta relacionado a nenhum banco!"_s,
                                          CaptionErro);
            ui::Abort();
        }
        if (campo("Conta_Corrente_Default").isNull()) {
            ui::Dialogs::instance().error(
                u"Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"_s, CaptionErro);
            ui::Abort();
        }
    }
    // The PDF merging is built in: DLLDisponivel always answers true.
    AbreParametros();

    // Carried from row to row: a row that sets none keeps the row before's.
    bool incluir = false;
    bool imprimirNoFim = false;
    bool enviar = false;
    for (; !q.eof(); q.next()) {
        const double titulo = numero("sequencial_titulo_receber");
        // SomenteLinhaDigitavel lifts this approval check; the rest of the row is handled as
        // usual.
        if (texto("SITUACAO_APROVACAO") != u"A" && !SomenteLinhaDigitavel) {
            ui::Dialogs::instance().error(u"Atenção! Não é permitido gerar Boleto de Títulos a Receber originados "
                                          u"de Notas de Saída não autorizada!"_s,
                                          CaptionErro);
            ui::Abort();
        }
        // Such a title is left out of the merged file and enviar is false for it, but its boleto
        // is still loaded or generated below.
        if (Origem == u"A" && Enviar && numero("NAO_EMITE_BOLETO_FATURAMENTO") == 1) {
            incluir = false;
            enviar = false;
        } else if (EnviaBoletoApenasSeNaoExistir == 1) {
            // Has to be asked before the generation below, which stores a row and would make the
            // answer true for each title.
            incluir = imprimirNoFim = !BoletoGravadoExiste(titulo);
            enviar = Enviar;
        } else {
            incluir = imprimirNoFim = true;
            enviar = Enviar;
        }
        // These texts belong to one title; left filled, they would carry over into the next row's
        // boleto.
        V_DadosAgenciaBoleto.clear();
        V_PostoAgencia.clear();
        V_ObservacaoBoleto.clear();
        if (!texto("SUPPLIER_CODIGO_AUTORIZACAO").trimmed().isEmpty())
            regerar = false;

        QString caminho;
        bool gerar = regerar;
        if (!regerar) {
            // An empty path means no stored boleto or one that could not be written to disk; both
            // cases lead to a new boleto instead of an error.
            caminho = carregarBoleto(titulo);
            if (caminho.isEmpty())
                gerar = true;
            else if (Operacao == u"N") {
                resultado = GerarNotificacaoEnvioBoleto(titulo, enviar);
                if (!resultado)
                    imprimirNoFim = false;
            } else {
                resultado = true;
            }
        }

        if (gerar) {
            caminho.clear();
            const BoletoPreenchido dados = PreencherBoleto(OpcaoValor);
            // Not a pure test: when there is a divergence it also shows the error, prints the
            // report and sets VDivergenciaHomologacao. Each path below must call it just once, or
            // the user sees the message twice.
            const auto divergencia = [this] {
                if (!ExisteDivergenciaHomologacao())
                    return false;
                TF_Rel_DivergenciaHomologacao relatorio(this);
                ui::Dialogs::instance().error(u"Chave inválida! Não é possível gerar o boleto porque a "
                                              u"parametrização homologada foi alterada!"_s,
                                              CaptionErro);
                relatorio.Pr_ImprimeDivergenciaHomologacao();
                VDivergenciaHomologacao = true;
                return true;
            };
            // The validation may report a problem by throwing. The divergence report is then still
            // printed, and the original exception goes on to the caller.
            try {
                ValidaHomologacaoBoleto(*this);
            } catch (...) {
                divergencia();
                throw;
            }
            // With a divergence nothing is generated or stored; caminho stays empty, so the title
            // does not join the merged file either.
            if (!divergencia()) {
                try {
                    caminho = gbBoleto.GerarPDF(u"X"_s, Origem, instrucoes);
                    // Stored before the notification, so a failed e-mail does not cost the boleto:
                    // the next call finds it through carregarBoleto.
                    GravarBoletoGerado(caminho, Origem, titulo, numero("VALOR"), Justificativa, dados.LinhaDigitavel,
                                       dados.LinhasMensagem, dados.LocalPagamento, instrucoes);
                    resultado = true;
                    // Outside origin "A" the notification gets the new file's path and its answer
                    // is not looked at. For origin "A" a failed notification makes the result
                    // false and cancels the printing.
                    if (Origem != u"A") {
                        GerarNotificacaoEnvioBoleto(titulo, caminho, enviar);
                    } else if (!GerarNotificacaoEnvioBoleto(titulo, enviar)) {
                        resultado = false;
                        imprimirNoFim = false;
                    }
                } catch (...) {
                    resultado = false;
                    throw;
                }
            }
        }
        if (incluir && !caminho.isEmpty())
            impressao.append(caminho);
    }
    // When the merge runs, its answer replaces the result gathered in the loop. A nonzero
    // Faturamento skips it.
    if (imprimirNoFim && Faturamento == 0)
        resultado = ImprimeBoletosGerados(impressao);
    return resultado;
}

// Looks only for a row and does not fetch the PDF, which makes it cheaper than carregarBoleto for
// a plain yes or no.
bool TF_eDocImpressaoBoleto::BoletoGravadoExiste(double SequencialTitulo)
{
    db::Params p;
    p.add(u"SEQ_BOLETO"_s).setAsFloat(SequencialTitulo);
    return sessao()
               .exec(u"SELECT /*PRG# 0000*/ 1 FROM KORVA_FIN.TITULO_RECEBER_BOLETO "
                     u"WHERE SEQUENCIAL_TITULO_RECEBER = :SEQ_BOLETO LIMIT 1"_s,
                     p)
               .rows()
           > 0;
}

// Title 123 gives "Tit123", then the fourteen digits of day, month, year and time, then ".pdf".
// The clock counts in seconds: two calls for one title within the same second give the same name.
QString TF_eDocImpressaoBoleto::NomeArquivoBoletoTemporario(double SequencialTitulo) const
{
    const QString agora = QDateTime::currentDateTime().toString(u"dd/MM/yyyy hh:mm:ss"_s);
    QString digitos;
    for (const QChar ch : agora)
        if (ch.isDigit())
            digitos += ch;
    return u"Tit"_s + db::floatToStr(SequencialTitulo) + digitos + u".pdf"_s;
}

// Writes the newest stored PDF to the boleto folder and returns its path. GravarBoletoGerado
// inserts a new row each time, so a title can have several; the order by creation date, then by
// id, puts the latest first, and only that one is read. No row or a failed write gives an empty
// path, but an error of the query itself reaches the caller, as it is raised before the try.
QString TF_eDocImpressaoBoleto::carregarBoleto(double SequencialTitulo)
{
    db::Query q;
    q.setSql(u"SELECT /*PRG# 0000*/ BOLETO_IMPRESSO, NOME_ARQUIVO FROM KORVA_FIN.TITULO_RECEBER_BOLETO "
             u"WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER "
             u"ORDER BY DATA_CRIACAO DESC, ID_TITULO_RECEBER_BOLETO DESC"_s);
    q.paramByName(u"SEQUENCIAL_TITULO_RECEBER"_s).setAsFloat(SequencialTitulo);
    q.open();
    if (q.eof())
        return {};
    try {
        // Only the stored name's last part: the file stays in the private folder.
        QString nome = NomeArquivoSimples(q.fieldByName(u"NOME_ARQUIVO"_s).asString());
        if (nome.isEmpty())
            nome = NomeArquivoBoletoTemporario(SequencialTitulo);
        const QString caminho = PastaBoletos() + nome;
        // A non-empty answer is taken as a failure to write.
        if (!GravaSemSeguirLink(caminho, q.fieldByName(u"BOLETO_IMPRESSO"_s).asBytes()).isEmpty())
            return {};
        return caminho;
    } catch (const std::exception&) {
        return {};
    }
}

// Shows or prints the newest stored boleto without generating one. A missing boleto and an
// exception both give false, so the caller cannot tell them apart.
bool TF_eDocImpressaoBoleto::ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar)
{
    try {
        const QString caminho = carregarBoleto(SequencialTitulo);
        if (caminho.isEmpty())
            return false;
        return Visualizar ? AbreArquivo(caminho) : ImprimeArquivo(caminho);
    } catch (const std::exception&) {
        return false;
    }
}

// Merges the files and opens or prints the result. An exception becomes false; an empty list is
// reported to the user and counts as success.
bool TF_eDocImpressaoBoleto::ImprimeBoletosGerados(const QStringList& Boletos)
{
    try {
        // The employee row of the session's user decides: mode 'V' always opens the file. Without
        // that mode, or without such a row, Imprimir decides.
        const bool visualizar =
            sessao()
                .exec(u"SELECT /*PRG# 0000*/ 1 FROM KORVA_RH.FUNCIONARIO WHERE TRIM(USERNAME) = TRIM(upper(session_user)) "
                      u"AND MODO_EMISSAO_DOCUMENTO_EDOC = 'V'"_s)
                .rows()
            > 0;
        if (Boletos.isEmpty()) {
            ui::Dialogs::instance().information(u"Nenhum Boleto a Ser Impresso!"_s, CaptionInformacao);
            return true;
        }
        // The merged file goes to the private folder too.
        const QString nome = QDir(PastaTemporaria()).relativeFilePath(PastaBoletos() + u"Merge.pdf"_s);
        // The name is fixed, so each call writes to the same path and the previous merged file is
        // not kept.
        const QString juntado = JuntaPDFs(Boletos, nome);
        if (visualizar || Imprimir == 0)
            AbreArquivo(juntado);
        else
            ImprimeArquivo(juntado);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Stores the PDF in one of two places. With ID_SERASA_PEFIN_ITEM set, it updates that existing
// item, which holds the digitable line itself; otherwise it adds a row to the title's boletos and
// writes the line to the title. Failures come as exceptions, so the answer is true whenever it
// returns.
bool TF_eDocImpressaoBoleto::GravarBoletoGerado(const QString& Arquivo, const QString& Origem, double SequencialTitulo,
                                                double Valor, const QString& Justificativa,
                                                const QString& LinhaDigitavel, const std::array<QString, 8>& Linhas,
                                                const QString& LocalPagamento, const QStringList& MensagemCompleta)
{
    // Read before any transaction starts: an unreadable file throws without touching the database.
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(u"Não foi possível ler o arquivo do boleto: "_s + QFileInfo(Arquivo).fileName());
    const QByteArray pdf = f.readAll();
    const QString nome = QFileInfo(Arquivo).fileName();

    db::Params p;
    p.add(u"BOLETO_IMPRESSO"_s).setAsBlob(pdf);
    p.add(u"NOME_ARQUIVO"_s).setAsString(nome);
    // The array counts from 0 and the columns from 1: Linhas[0] goes to LINHA_INSTRUCAO_1 and
    // Linhas[7] to LINHA_INSTRUCAO_8.
    for (int i = 0; i < 8; ++i)
        p.add(u"LINHA_INSTRUCAO_%1"_s.arg(i + 1)).setAsString(Linhas[size_t(i)]);
    QString sql;
    if (ID_SERASA_PEFIN_ITEM != 0) {
        // The parameters above serve both statements; each branch adds just the ones that its own
        // text names.
        p.add(u"LINHA_DIGITAVEL"_s).setAsString(LinhaDigitavel);
        p.add(u"LOCAL_PAGAMENTO"_s).setAsString(LocalPagamento);
        p.add(u"ID_SERASA_PEFIN_ITEM"_s).setAsFloat(ID_SERASA_PEFIN_ITEM);
        sql = u"UPDATE /*PRG# 0000*/ KORVA_FIN.SERASA_PEFIN_ITEM SET BOLETO_IMPRESSO = :BOLETO_IMPRESSO, "
              u"NOME_ARQUIVO = :NOME_ARQUIVO, LINHA_DIGITAVEL = :LINHA_DIGITAVEL, "
              u"LINHA_INSTRUCAO_1 = :LINHA_INSTRUCAO_1, LINHA_INSTRUCAO_2 = :LINHA_INSTRUCAO_2, "
              u"LINHA_INSTRUCAO_3 = :LINHA_INSTRUCAO_3, LINHA_INSTRUCAO_4 = :LINHA_INSTRUCAO_4, "
              u"LINHA_INSTRUCAO_5 = :LINHA_INSTRUCAO_5, LINHA_INSTRUCAO_6 = :LINHA_INSTRUCAO_6, "
              u"LINHA_INSTRUCAO_7 = :LINHA_INSTRUCAO_7, LINHA_INSTRUCAO_8 = :LINHA_INSTRUCAO_8, "
              u"LOCAL_PAGAMENTO = :LOCAL_PAGAMENTO WHERE ID_SERASA_PEFIN_ITEM = :ID_SERASA_PEFIN_ITEM"_s;
    } else {
        p.add(u"SEQUENCIAL_TITULO_RECEBER"_s).setAsFloat(SequencialTitulo);
        p.add(u"ORIGEM"_s).setAsString(Origem);
        p.add(u"VALOR_BOLETO"_s).setAsFloat(Valor);
        p.add(u"MENSAGEM_COMPLETA"_s).setAsString(MensagemCompleta.join(u"\r\n"_s));
        p.add(u"JUSTIFICATIVA"_s).setAsString(Justificativa);
        sql = u"INSERT /*PRG# 0000*/ INTO KORVA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, "
              u"SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, BOLETO_IMPRESSO, USUARIO_CRIACAO, DATA_CRIACAO, ORIGEM, "
              u"VALOR_BOLETO, LINHA_INSTRUCAO_1, LINHA_INSTRUCAO_2, LINHA_INSTRUCAO_3, LINHA_INSTRUCAO_4, "
              u"LINHA_INSTRUCAO_5, LINHA_INSTRUCAO_6, LINHA_INSTRUCAO_7, LINHA_INSTRUCAO_8, MENSAGEM_COMPLETA, "
              u"JUSTIFICATIVA) VALUES (nextval('korva_fin.sq_titulo_receber_boleto'), :SEQUENCIAL_TITULO_RECEBER, "
              u":NOME_ARQUIVO, :BOLETO_IMPRESSO, upper(session_user), korva.sysdate(), :ORIGEM, :VALOR_BOLETO, "
              u":LINHA_INSTRUCAO_1, :LINHA_INSTRUCAO_2, :LINHA_INSTRUCAO_3, :LINHA_INSTRUCAO_4, :LINHA_INSTRUCAO_5, "
              u":LINHA_INSTRUCAO_6, :LINHA_INSTRUCAO_7, :LINHA_INSTRUCAO_8, :MENSAGEM_COMPLETA, :JUSTIFICATIVA)"_s;
    }

    // The boleto row and the title's digitable line are written together:
    // a stored boleto never lacks its line.
    db::Session& s = sessao();
    // Only a transaction started here is committed or rolled back here; one that was already open
    // remains the caller's to end.
    const bool propria = !s.inTransaction();
    if (propria)
        s.startTransaction();
    try {
        s.savepointCall([&] {
            s.exec(sql, p);
            // A Serasa item got its line in the statement above, so the title's own line stays as
            // it was.
            if (ID_SERASA_PEFIN_ITEM == 0) {
                db::Params l;
                l.add(u"LINHA"_s).setAsString(LinhaDigitavel);
                l.add(u"TITULO"_s).setAsFloat(SequencialTitulo);
                s.exec(u"UPDATE /*PRG# 0000*/ KORVA_FIN.TITULO_RECEBER SET LINHA_DIGITAVEL_BOLETO = :LINHA "
                       u"WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO"_s,
                       l);
            }
        });
        if (propria)
            s.commit();
    } catch (...) {
        // The commit itself may have thrown, so the session is asked again whether there is still
        // a transaction to roll back.
        if (propria && s.inTransaction())
            s.rollback();
        throw;
    }
    return true;
}

} // namespace korva
