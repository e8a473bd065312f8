// "Boleto" of the receivable title detail: the title's stored boletos and
// the checks before one is shown, generated, complemented or substituted.
#include "banking/U_EdocImpressaoBoleto.h"
#include "banking/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "banking/engine/TBoleto.h"
#include "core/Excecao.h"
#include "core/PastaPrivada.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Fiscal.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Aba.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Estilo.h"
#include "framework/PreencheDocumento.h"
#include "framework/U_Notify.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/Memo.h"
#include "ui/SpeedButton.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace korva {

using namespace titulo_receber;

namespace {

// The newest boleto comes first, and btnEnviaClick relies on that order when it takes the first
// row as the one to attach. BOLETO_IMPRESSO and NOME_ARQUIVO have no grid column but supply the
// content and name of that file, so they must stay in the select list. DESCRICAO_ORIGEM turns 'A'
// into "Faturamento" and anything else, null included, into "Manual".
const char* const kSqlBoletos = R"sql(SELECT /*PRG #4050*/ ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, BOLETO_IMPRESSO,
       NOME_ARQUIVO, USUARIO_CRIACAO, DATA_CRIACAO, ORIGEM,
       CASE WHEN ORIGEM = 'A' THEN 'Faturamento' ELSE 'Manual' END DESCRICAO_ORIGEM, VALOR_BOLETO, JUSTIFICATIVA
  FROM KORVA_FIN.TITULO_RECEBER_BOLETO
 WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY DATA_CRIACAO DESC)sql";

// The first electronic document found of the title's outbound invoices.
const char* const kSqlSituacaoNota = R"sql(SELECT /*PRG #4050*/ NF.SITUACAO, NF.NUMERO_DOCUMENTO
  FROM KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R
  JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA
  JOIN KORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
 WHERE R.SEQUENCIAL_TITULO_RECEBER = :CHAVE
 LIMIT 1)sql";

// A count above zero makes btnNovoBoletoClick refuse because the original value was changed.
// Without a stored boleto the EXISTS fails and the count is 0, whatever instructions the title
// has. :CHAVE appears twice but is filled by the single parameter that contaTitulo adds.
const char* const kSqlInstrucaoValor = R"sql(SELECT /*PRG #4050*/ COUNT(*)
  FROM KORVA_FIN.INSTRUCAO_TITULO IT
  JOIN KORVA_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA
 WHERE IT.SEQUENCIAL_TITULO_RECEBER = :CHAVE
   AND IC.CAMPO_MODIFICACAO = 'V' AND IC.TIPO_COMPLEMENTO = 'N' AND IC.ATUALIZA_TITULO = 1
   AND EXISTS (SELECT 1 FROM KORVA_FIN.TITULO_RECEBER_BOLETO B WHERE B.SEQUENCIAL_TITULO_RECEBER = :CHAVE))sql";

// Above zero when the title is itself the destination of a conversion whose ORIGEM is 'B';
// podeDerivarBoleto then refuses to derive a further boleto from it.
const char* const kSqlConversao = R"sql(SELECT /*PRG #4050*/ COUNT(*) FROM KORVA_FIN.ITEM_CONVERSAO_RECEBER
 WHERE SEQUENCIAL_TITULO_DESTINO = :CHAVE AND ORIGEM = 'B')sql";

// Shared by btnNovoBoletoClick and btnSubstituirBoletoClick, which both stop as soon as Q_Baixa
// has a row.
const QString kHistorico = QStringLiteral("Operação não permitida porque o título já possui histórico de recebimento. "
                                          "Por favor utilize a opção Complementar!");
const QString kSemBoleto = QStringLiteral("Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!");

} // namespace

// Creates the query, grid and buttons and wires the clicks, but reads nothing: the query stays
// closed until AbreBoleto gives it the title's key.
void TF_Titulo_Receber_Novo_Detalhe::montaBoleto()
{
    qryTituloReceberBoleto = new db::Query(this);
    qryTituloReceberBoleto->setObjectName(QStringLiteral("qryTituloReceberBoleto"));
    qryTituloReceberBoleto->setSql(QString::fromUtf8(kSqlBoletos));
    // Set in afterOpen so that the format is applied again each time AbreBoleto reopens the query.
    qryTituloReceberBoleto->afterOpen = [](db::Dataset& q) {
        q.fieldByName(QStringLiteral("VALOR_BOLETO")).setDisplayFormat(QStringLiteral(",0.00"));
    };
    dsTituloReceberBoleto = new ui::DataSource(qryTituloReceberBoleto, this);
    AbaGrade aba(TabBoleto);
    btnVisualizaBoleto = aba.botao("btnVisualizaBoleto", "Visualiza");
    btnNovoBoleto = aba.botao("btnNovoBoleto", "Atualizar");
    btnComplementar = aba.botao("btnComplementar", "Complementar");
    btnSubstituirBoleto = aba.botao("btnSubstituirBoleto", "Substituir");
    btnEnvia = aba.botao("btnEnvia", "Envia");
    grdBoleto = aba.grade("grdBoleto", dsTituloReceberBoleto,
                          {ui::Coluna("ID_TITULO_RECEBER_BOLETO", "Id"), ui::Coluna("DESCRICAO_ORIGEM", "Origem"),
                           ui::Coluna("DATA_CRIACAO", "Criação"), ui::Coluna("USUARIO_CRIACAO", "Usuário"),
                           ui::Coluna("VALOR_BOLETO", "Valor Boleto"), ui::Coluna("JUSTIFICATIVA", "Justificativa")});
    ui::on(btnVisualizaBoleto, &QAbstractButton::clicked, this, [this] { btnVisualizaBoletoClick(btnVisualizaBoleto); });
    ui::on(btnNovoBoleto, &QAbstractButton::clicked, this, [this] { btnNovoBoletoClick(btnNovoBoleto); });
    ui::on(btnComplementar, &QAbstractButton::clicked, this, [this] { btnComplementarClick(btnComplementar); });
    ui::on(btnSubstituirBoleto, &QAbstractButton::clicked, this, [this] { btnSubstituirBoletoClick(btnSubstituirBoleto); });
    ui::on(btnEnvia, &QAbstractButton::clicked, this, [this] { btnEnviaClick(btnEnvia); });
}

// Closes the query before changing its key, so that the open runs it again for the title now in
// titulo(). The same call refreshes the grid after a boleto is generated, both from the dialog's
// callback and after the dialog closes.
void TF_Titulo_Receber_Novo_Detalhe::AbreBoleto()
{
    qryTituloReceberBoleto->close();
    qryTituloReceberBoleto->paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))
        .setValue(titulo().fieldByName(QStringLiteral("CHAVE")).value());
    qryTituloReceberBoleto->open();
}

// The tab's buttons: a collection species of a title not billed by
// METODO_A, a correspondent-bank species, or a billing title.
void TF_Titulo_Receber_Novo_Detalhe::HabilitaBotoesBoleto()
{
    db::Query& t = titulo();
    const bool especie = !t.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).isNull();
    // Needs three things together: a collection species, no outbound invoice key on the title and
    // METODO_A as the billing setting. The setting is read only when the first two hold.
    const bool metodoA = especie && t.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).isNull() &&
                         BuscaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_A");
    // The species' TIPO is looked up only when the title has a species; 'CO' is enough by itself,
    // whatever the billing setting is.
    const bool correspondente =
        especie && BuscaValor(QStringLiteral("KORVA_FIN.ESPECIE_COBRANCA"), QStringLiteral("TIPO"),
                              QStringLiteral("ID_ESPECIE_COBRANCA"), {}, t.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).value())
                               .toString() == QLatin1String("CO");
    // One condition of the three is enough, and the five buttons change together. A title with
    // ORIGEM 'F' and no species is enabled by the last test alone, while one without a species and
    // with another origin gets all five disabled.
    const bool ativo = metodoA || correspondente || t.fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("F");
    for (ui::SpeedButton* b : {btnVisualizaBoleto, btnEnvia, btnNovoBoleto, btnSubstituirBoleto, btnComplementar})
        b->setEnabled(ativo);
}

// Returns normally when the invoice allows the boleto and otherwise leaves through Abort after the
// message. Callers have no result to test, so they must call it before the step it protects.
void TF_Titulo_Receber_Novo_Detalhe::VerificaSituacaoNota(double p_sequencial_titulo_receber)
{
    db::Params p;
    p.add(QStringLiteral("CHAVE")).setAsFloat(p_sequencial_titulo_receber);
    const db::Result r = sessao().exec(QString::fromUtf8(kSqlSituacaoNota), p);
    // A title with no linked electronic invoice gives no row and passes; with a row, only
    // situation 'A' does.
    if (r.rows() == 0 || r.text(0, 0) == QLatin1String("A"))
        return;
    ui::Dialogs::instance().error(QStringLiteral("Só é possível visualizar o boleto se a Nota Fiscal ") + r.text(0, 1) +
                                  QStringLiteral(" estiver Autorizada! Por favor, verifique!"));
    ui::Abort();
}

// Sql must take the title's key as :CHAVE and return a count in its first column. The answer is
// true for a count above zero, and false for 0 or for no row at all.
bool TF_Titulo_Receber_Novo_Detalhe::contaTitulo(const char* Sql)
{
    db::Params p;
    p.add(QStringLiteral("CHAVE")).setValue(titulo().fieldByName(QStringLiteral("CHAVE")).value());
    const db::Result r = sessao().exec(QString::fromUtf8(Sql), p);
    return r.rows() > 0 && r.text(0, 0).toDouble() > 0;
}

// The result is more than a yes or no for its callers: 1 opens the way to a new title, while 0
// leads to the message about the missing withdrawal instruction. A null from the database function
// becomes 0 through toInt.
int TF_Titulo_Receber_Novo_Detalhe::PossuiRetiradaBanco()
{
    return sessao()
        .call(QStringLiteral("korva_fin.pkg_titulo_receber__possui_retirada_banco"),
              {titulo().fieldByName(QStringLiteral("CHAVE")).value()})
        .toInt();
}

// Read from the parameters of the title's own company and used only to name the instruction in the
// refusal messages of the two derive buttons.
QString TF_Titulo_Receber_Novo_Detalhe::CodigoInstrucaoCancelamento()
{
    return BuscaValor(QStringLiteral("KORVA_VEN.PARAMETROS"), QStringLiteral("CODIGO_INSTRUCAO_CANCELAMENTO"),
                      QStringLiteral("CODIGO_EMPRESA"), {}, titulo().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value())
        .toString();
}

void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoClick(QObject*)
{
    if (!btnVisualizaBoleto->isEnabled())
        return;
    // With nothing stored the user is offered generation instead. The method returns after that
    // whatever the answer, so the printing below runs only for a boleto that was already in the
    // list on entry.
    if (qryTituloReceberBoleto->isEmpty()) {
        if (ui::Dialogs::instance().message(QStringLiteral("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?"),
                                            ui::MsgType::Warning, ui::Yes | ui::No) == ui::Yes)
            btnNovoBoletoClick(btnNovoBoleto);
        return;
    }
    db::Query& t = titulo();
    VerificaSituacaoNota(t.fieldByName(QStringLiteral("CHAVE")).asFloat());
    // Parented to this form but owned by the unique_ptr, so the print form goes away when the
    // method ends instead of staying until the detail closes. Empresa is set before the print
    // call.
    auto boleto = std::make_unique<TF_eDocImpressaoBoleto>(this);
    boleto->Empresa = t.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    boleto->ImprimeBoletoGerado(t.fieldByName(QStringLiteral("CHAVE")).asFloat(), true);
}

void TF_Titulo_Receber_Novo_Detalhe::btnNovoBoletoClick(QObject*)
{
    db::Query& t = titulo();
    // Pending edits are saved first because the checks below query the database, where unsaved
    // values would not show. The title then goes back to edit mode, so the user can carry on
    // typing.
    if (editando()) {
        Grava();
        t.edit();
    }
    VerificaSituacaoNota(t.fieldByName(QStringLiteral("CHAVE")).asFloat());
    ui::Dialogs& d = ui::Dialogs::instance();
    // Receipts are tested before value instructions, so a title with both gets the message that
    // points to "Complementar" alone.
    if (!Q_Baixa->isEmpty()) {
        d.information(kHistorico);
        return;
    }
    if (contaTitulo(kSqlInstrucaoValor)) {
        d.information(QStringLiteral("Operação não permitida porque o valor original do título já foi modificado. "
                                     "Por favor utilize a opção Substituir ou Complementar!"));
        return;
    }
    // The handler is also called directly, from the offers to generate in btnVisualizaBoletoClick
    // and btnEnviaClick, where a disabled button would not stop it.
    if (!btnNovoBoleto->isEnabled())
        return;
    auto dialogo = std::make_unique<TF_Titulo_Receber_Novo_Detalhe_Boleto>(this);
    // The correspondent bank's account takes precedence, and the title's own account is used only
    // when that one is null. BoletoHomologado gets the key without any fraction.
    const double conta = !t.fieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).isNull()
                             ? t.fieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).asFloat()
                             : t.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asFloat();
    if (!BoletoHomologado(t.fieldByName(QStringLiteral("NUMERO_CONTA")).asString(), std::trunc(conta),
                          t.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).asFloat()))
        return;
    dialogo->setSequencialTitulo(t.fieldByName(QStringLiteral("CHAVE")).asFloat());
    // The document value option is offered only when the company's DESCONTO_ABATIMENTO_BOLETO
    // parameter is exactly 1; a missing value converts to 0 and leaves it off.
    dialogo->habilitaOpcaoValorDocumento(
        BuscaValor(QStringLiteral("KORVA_VEN.PARAMETROS"), QStringLiteral("DESCONTO_ABATIMENTO_BOLETO"),
                   QStringLiteral("CODIGO_EMPRESA"), {}, t.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value())
            .toDouble() == 1);
    // Lets the dialog refresh the grid while it is still open. Capturing this is sound because the
    // dialog is destroyed before this method returns.
    dialogo->ReabreBoletosTitulo = [this] { AbreBoleto(); };
    d.showModal(dialogo.get());
    if (dialogo->getNovoBoletoGerado())
        AbreBoleto();
}

// The first steps of "Complementar" and "Substituir": a boleto exists, the
// invoice is authorised and the title was not itself born from a boleto.
bool TF_Titulo_Receber_Novo_Detalhe::podeDerivarBoleto(const QString& Tipo)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    // This refusal returns false, while the two below leave through Abort. Callers therefore need
    // to test only the result.
    if (qryTituloReceberBoleto->isEmpty()) {
        d.information(kSemBoleto);
        return false;
    }
    VerificaSituacaoNota(titulo().fieldByName(QStringLiteral("CHAVE")).asFloat());
    if (contaTitulo(kSqlConversao)) {
        d.error(QStringLiteral("Não é permitido gerar um Boleto %1 de um Título que foi originado de um Boleto Substituto "
                               "ou Complementar! ")
                    .arg(Tipo));
        ui::Abort();
    }
    return true;
}

// The new title's screen; the model's open value is read again after it.
void TF_Titulo_Receber_Novo_Detalhe::abreComplementar(const QString& Origem)
{
    // Origem is 'C' for a complementary or 'S' for a substitute boleto; the screen takes its
    // caption from it and passes it on to the generating routine.
    auto tela = std::make_unique<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(this, Origem, this);
    ui::Dialogs::instance().showModal(tela.get());
    // The screen reads the model through this form's table, so it is destroyed before that title
    // is refreshed.
    tela.reset();
    AtualizaTituloReceber();
}

void TF_Titulo_Receber_Novo_Detalhe::btnComplementarClick(QObject*)
{
    if (!podeDerivarBoleto(QStringLiteral("Complementar")))
        return;
    ui::Dialogs& d = ui::Dialogs::instance();
    db::Query& t = titulo();
    // The reverse of the rule in btnSubstituirBoletoClick: a complement needs at least one
    // receipt, a substitute needs none. A title therefore qualifies for one of the two at most.
    if (Q_Baixa->isEmpty()) {
        d.information(QStringLiteral("Operação não permitida porque o título não possui histórico de recebimento! "
                                     "Por favor utilize a opção Substituir!"));
        return;
    }
    // Both conditions are needed. With a withdrawal result of 1 and an updated value of 250.00 the
    // screen opens; with the same result and a value of 0, or with a result of 0, the message
    // below is shown.
    if (PossuiRetiradaBanco() == 1 && t.fieldByName(QStringLiteral("VALOR_ATUALIZADO")).asFloat() > 0) {
        abreComplementar(QStringLiteral("C"));
        return;
    }
    d.information(QStringLiteral("Operação não permitida! O título não possui a instrução (") + CodigoInstrucaoCancelamento() +
                  QStringLiteral(") de retirada do banco, ou já está baixado. Por favor verifique!"));
}

void TF_Titulo_Receber_Novo_Detalhe::btnSubstituirBoletoClick(QObject*)
{
    if (!podeDerivarBoleto(QStringLiteral("Substituto")))
        return;
    ui::Dialogs& d = ui::Dialogs::instance();
    db::Query& t = titulo();
    if (!Q_Baixa->isEmpty()) {
        d.information(kHistorico);
        return;
    }
    // Read once and kept, since several branches depend on it. A result of 1 with 250.00 still
    // open generates, 1 with 0 reports a settled title, and 0 falls through to the missing
    // instruction message at the end.
    const int retirada = PossuiRetiradaBanco();
    const double atualizado = t.fieldByName(QStringLiteral("VALOR_ATUALIZADO")).asFloat();
    if (retirada == 1 && atualizado > 0) {
        abreComplementar(QStringLiteral("S"));
        return;
    }
    if (retirada != 0) {
        if (atualizado == 0)
            d.information(QStringLiteral("Operação não permitida porque o título já foi baixado. Por favor verifique!"));
        return;
    }
    d.information(QStringLiteral("Operação não permitida! O título não possui a instrução (") + CodigoInstrucaoCancelamento() +
                  QStringLiteral(") de retirada do banco. Por favor verifique!"));
}

// The client is notified with the newest boleto attached. The file goes
// under its bare stored name into the boleto folder (the module's own), so a
// stored name with folders cannot write elsewhere.
void TF_Titulo_Receber_Novo_Detalhe::btnEnviaClick(QObject*)
{
    if (!btnEnvia->isEnabled())
        return;
    ui::Dialogs& d = ui::Dialogs::instance();
    if (qryTituloReceberBoleto->isEmpty()) {
        if (d.message(QStringLiteral("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?"), ui::MsgType::Warning,
                      ui::Yes | ui::No) == ui::Yes)
            btnNovoBoletoClick(btnNovoBoleto);
        return;
    }
    if (d.message(QStringLiteral("Deseja Gerar Notificação para o Título Selecionado?"), ui::MsgType::Confirmation,
                  ui::Yes | ui::No) != ui::Yes)
        return;
    db::Query& b = *qryTituloReceberBoleto;
    // Moves to the newest boleto, whichever row was selected in the grid, because the query is
    // sorted by creation in descending order.
    b.first();
    const QString nome = NomeArquivoSimples(b.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString());
    // A stored name that leaves nothing once it is reduced to its bare form stops the sending
    // before any file is written.
    if (nome.isEmpty())
        throw Exception(QStringLiteral("Nome de arquivo do boleto inválido."));
    const QString caminho = PastaBoletos() + nome;
    // The file is written before the notification is built, since its size is read from disk
    // further down and the attachment refers to it by path. An empty text means success; any other
    // text is the error to raise.
    const QString erro = GravaSemSeguirLink(caminho, b.fieldByName(QStringLiteral("BOLETO_IMPRESSO")).asBytes());
    if (!erro.isEmpty())
        throw Exception(erro);

    db::Query& t = titulo();
    const auto campo = [&t](const char* c) { return t.fieldByName(QString::fromLatin1(c)).value(); };
    auto notify = std::make_unique<TF_Notify>(this);
    ListaObjetos<TEntidade> entidades;
    const QString id = t.fieldByName(QStringLiteral("ID_ENTIDADE")).asString();
    // The list owns the entity; the raw pointer and the tag helper that captures it are valid only
    // while entidades exists.
    TEntidade* entidade = entidades.add(id, std::make_unique<TEntidade>());
    entidade->idEntidade = id;
    const auto tag = [entidade](const char* variavel, const QVariant& valor) {
        entidade->adicionarTag(QString::fromLatin1(variavel), valor);
    };
    tag("<EMPRESA_CNPJ>", campo("EMPRESA_CNPJ"));
    tag("<EMPRESA_RAZAO_SOCIAL>", campo("EMPRESA_RAZAO_SOCIAL"));
    tag("<EMPRESA_ENDERECO>", campo("EMPRESA_ENDERECO"));
    tag("<EMPRESA_CEP>", campo("EMPRESA_CEP"));
    tag("<EMPRESA_UF>", campo("EMPRESA_UF"));
    tag("<EMPRESA_CIDADE>", campo("EMPRESA_CIDADE"));
    tag("<LISTA_ANEXO>", nome);
    tag("<CLIENTE_CNPJ>", campo("CLIENTE_CNPJ"));
    tag("<CLIENTE_RAZAO_SOCIAL>", campo("RAZAO_SOCIAL_CLIENTE"));
    // Tags for which this notice carries no data are still registered, each with an empty text.
    for (const char* vazia : {"<CLIENTE_LISTA_ATRASADOS>", "<CLIENTE_TOTAL_ATRASADOS>", "<CLIENTE_LISTA_VENCER>",
                              "<CLIENTE_TOTAL_VENCER>", "<CLIENTE_LISTA_ABERTOS>", "<CLIENTE_TOTAL_ABERTOS>",
                              "<CLIENTE_LIMITE_CREDITO>", "<CLIENTE_SALDO_LIMITE_CREDITO>", "<DATA_REMESSA>",
                              "<CONTA_REMESSA>", "<AGENCIA_REMESSA>", "<CLIENTE_TITULOS_VENCIMENTO_DIA>"})
        tag(vazia, QString());
    tag("<RAZAO_SOCIAL_REPRESENTANTE>", campo("RAZAO_SOCIAL_REPRESENTANTE"));
    tag("<TITULO_NUMERO_NOTA>", campo("NOTA_SAIDA"));
    // A null due date gives an empty tag rather than a formatted invalid date.
    const db::Field& vencimento = t.fieldByName(QStringLiteral("DATA_VENCIMENTO"));
    tag("<TITULO_DATA_VENCIMENTO>",
        vencimento.isNull() ? QString() : vencimento.asDateTime().date().toString(QStringLiteral("dd/MM/yyyy")));

    notify->gerenciarNotificacoes(1, QStringLiteral("KORVA_VEN.ENTIDADE"), &entidades, campo("CODIGO_EMPRESA").toDouble(),
                                  true);
    TAnexo anexo;
    anexo.caminhoArquivo = caminho;
    anexo.nomeArquivo = nome;
    anexo.tamanhoArquivo = TF_Notify::getTamanhoArquivoFormatado(caminho);
    notify->adicionarAnexo(anexo, 0);

    // Reopened for the title's company, as the query may still hold the parameters of another one.
    Q_Parametro->close();
    Q_Parametro->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(campo("CODIGO_EMPRESA"));
    Q_Parametro->open();
    // Subject and message are filled in only for a company with ENVIAR_EMAIL_BOLETO equal to 1.
    // Otherwise the window still opens, with the attachment but without this text.
    if (!Q_Parametro->isEmpty() && Q_Parametro->fieldByName(QStringLiteral("ENVIAR_EMAIL_BOLETO")).asFloat() == 1) {
        const QVariant texto = Q_Parametro->fieldByName(QStringLiteral("ID_AUTO_TEXTO")).value();
        const QString condicao = QStringLiteral("id_processo_notificacao = 1");
        notify->edtAssunto->setText(BuscaValor(QStringLiteral("korva.auto_texto"), QStringLiteral("assunto"),
                                               QStringLiteral("id_auto_texto"), condicao, texto)
                                        .toString());
        notify->meMensagens->appendPlainText(BuscaValor(QStringLiteral("korva.auto_texto"), QStringLiteral("mensagem"),
                                                        QStringLiteral("id_auto_texto"), condicao, texto)
                                                 .toString());
    }
    d.showModal(notify.get());
}

// "Serasa/PEFIN": the item's boleto is printed through a temporary title,
// removed afterwards. A failure once the title exists removes it too, so no
// open receivable is left behind.
void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoSerasaClick(QObject*)
{
    if (!btnVisualizaBoletoSerasa->isEnabled())
        return;
    db::Query& q = *Q_BoletoSerasa;
    // Refused only when both the closing date and the closing user are missing; either one is
    // enough to treat the remittance as closed.
    if (q.fieldByName(QStringLiteral("DATA_FECHAMENTO")).isNull() &&
        q.fieldByName(QStringLiteral("USUARIO_FECHAMENTO")).isNull()) {
        ui::Dialogs::instance().error(QStringLiteral("Atenção! Não é possivel visualizar o boleto pois a remessa ") +
                                      q.fieldByName(QStringLiteral("NUMERO_REMESSA")).asString() +
                                      QStringLiteral(" ainda não foi fechada. Por favor, verifique!"));
        ui::Abort();
    }
    // Item and base date are copied before AbreSerasa runs, so the later steps do not depend on
    // the row the query stands on by then.
    const QVariant item = q.fieldByName(QStringLiteral("ID_SERASA_PEFIN_ITEM")).value();
    const QDate base = q.fieldByName(QStringLiteral("DATA_BASE")).isNull()
                           ? QDate()
                           : q.fieldByName(QStringLiteral("DATA_BASE")).asDateTime().date();
    db::Session& s = sessao();
    QVariant temporario;
    try {
        // A transaction that is already open is joined rather than nested, and the commit below
        // then ends it.
        if (!s.inTransaction())
            s.startTransaction();
        // The temporary title is committed before printing, so a later rollback cannot undo it;
        // that is why the handler below deletes it explicitly. While temporario is null there is
        // nothing to delete.
        temporario = s.call(QStringLiteral("korva_fin.pkg_serasa_pefin_item__gera_boleto_pefin"), {item});
        s.commit();
        AbreSerasa();
        // The list is emptied first so that it holds the temporary title and no key from an
        // earlier use.
        LimpaClausulaIn(10);
        InsereClausulaIn(10, temporario);
        {
            auto boleto = std::make_unique<TF_eDocImpressaoBoleto>(this);
            boleto->ID_SERASA_PEFIN_ITEM = item.toDouble();
            boleto->Imprimir = 0;
            boleto->Empresa = titulo().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
            boleto->GerarBoleto(QStringLiteral("M"), QStringLiteral("N"), 0, base, QString(), true, true, false);
        }
        // Printing may have left a transaction open or not, so one is started only when needed.
        // The removal and the pending grid changes are then committed together.
        if (!s.inTransaction())
            s.startTransaction();
        removeTituloPefin(item, temporario);
        Q_BoletoSerasa->applyUpdates();
        if (s.inTransaction())
            s.commit();
        // Called only after the database commit: the cached changes must remain available to
        // cancelUpdates for as long as saving them can still fail.
        Q_BoletoSerasa->commitUpdates();
    } catch (...) {
        if (s.inTransaction())
            s.rollback();
        Q_BoletoSerasa->cancelUpdates();
        // The second removal runs in a transaction of its own, because the failed one has been
        // rolled back. If the first removal had already been committed, the delete simply finds no
        // row.
        if (!temporario.isNull()) {
            try {
                s.startTransaction();
                removeTituloPefin(item, temporario);
                s.commit();
            } catch (...) {
                // A failure of this cleanup is not passed on, so the error that reaches the caller
                // is the original one, rethrown below.
                if (s.inTransaction())
                    s.rollback();
            }
            AbreSerasa();
        }
        throw;
    }
}

// Neither starts nor commits a transaction; the caller must hold one, so that the deletion of the
// title and the clearing of the item's reference to it succeed or fail together.
void TF_Titulo_Receber_Novo_Detalhe::removeTituloPefin(const QVariant& Item, const QVariant& Titulo)
{
    db::Params t;
    t.add(QStringLiteral("TITULO")).setValue(Titulo);
    sessao().exec(QStringLiteral("DELETE /*PRG #4050*/ FROM KORVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO"),
                  t);
    db::Params i;
    i.add(QStringLiteral("ITEM")).setValue(Item);
    sessao().exec(QStringLiteral("UPDATE /*PRG #4050*/ KORVA_FIN.SERASA_PEFIN_ITEM SET SEQUENCIAL_TITULO_GERADO = NULL"
                                 " WHERE ID_SERASA_PEFIN_ITEM = :ITEM"),
                  i);
}

} // namespace korva
