// The boleto e-mail of a receivable title: a notification built from the
// company's text template, queued through the notification service.
#include "banking/U_EdocImpressaoBoleto.h"
#include "banking/U_EdocImpressaoBoletoSql.h"

#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_eDoc.h"
#include "framework/U_Notify.h"
#include "ui/Dialogs.h"

#include <QColor>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace korva {

bool AvisoNotificacaoExibido = false;

namespace boleto_sql {

const QString DadosEmail = uR"sql(SELECT P.ENVIAR_EMAIL_BOLETO, P.ID_AUTO_TEXTO, ATXT.ASSUNTO, ATXT.MENSAGEM,
       PN.REMETENTE_DEFAULT, CL.ID_ENTIDADE, CL.RAZAO_SOCIAL, CL.CGC CLIENTE_CNPJ, ATXT.ID_PROCESSO_NOTIFICACAO,
       TR.CODIGO_EMPRESA, TR.SEQUENCIAL_TITULO_RECEBER, E.CGC EMPRESA_CNPJ, E.RAZAO_SOCIAL EMPRESA_RAZAO_SOCIAL,
       E.ENDERECO EMPRESA_ENDERECO, E.CEP EMPRESA_CEP, E.UF EMPRESA_UF, E.CIDADE EMPRESA_CIDADE, NS.NOTA_SAIDA,
       TR.DATA_VENCIMENTO
  FROM KORVA_FIN.TITULO_RECEBER TR
  JOIN KORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = TR.CODIGO_CLIENTE
  JOIN KORVA_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = TR.CODIGO_EMPRESA AND P.ENVIAR_EMAIL_BOLETO = 1
  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = TR.CODIGO_EMPRESA
  LEFT JOIN KORVA.AUTO_TEXTO ATXT ON ATXT.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO
  LEFT JOIN KORVA.PROCESSO_NOTIFICACAO PN ON PN.ID_PROCESSO_NOTIFICACAO = ATXT.ID_PROCESSO_NOTIFICACAO
  LEFT JOIN KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER
  LEFT JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA
 WHERE TR.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY RT.ID_RELACIONAMENTO_TITULO_RECEBER)sql"_s;

const QString EmailsEntidade = uR"sql(SELECT EE.EMAIL
  FROM KORVA_VEN.ENTIDADE_EMAIL EE
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = EE.ID_ENTIDADE
 WHERE EE.ID_ENTIDADE = :ID_ENTIDADE
   AND EE.TIPO_MAIL = 'FI'
 ORDER BY EE.ID_ENTIDADE_EMAIL)sql"_s;

} // namespace boleto_sql

namespace {

db::Session& sessao() { return *db::Session::defaultSession(); }

QString dataComoTexto(const db::Field& f)
{
    if (f.isNull())
        return {};
    const QDateTime d = f.asDateTime();
    return d.time() == QTime(0, 0) ? d.date().toString(u"dd/MM/yyyy"_s) : d.toString(u"dd/MM/yyyy hh:mm:ss"_s);
}

} // namespace

QString TF_eDocImpressaoBoleto::EmailsFinanceirosEntidade(double IdEntidade)
{
    qryEntidade->close();
    qryEntidade->paramByName(u"ID_ENTIDADE"_s).setAsFloat(IdEntidade);
    qryEntidade->open();
    QStringList emails;
    for (; !qryEntidade->eof(); qryEntidade->next())
        emails.append(qryEntidade->fieldByName(u"EMAIL"_s).asString());
    qryEntidade->close();
    return emails.join(u';');
}

bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar)
{
    return GerarNotificacaoEnvioBoleto(SequencialTitulo, QString(), Enviar);
}

bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(double SequencialTitulo, const QString& Caminho, bool Enviar)
{
    if (!Enviar)
        return true;
    db::Params p;
    p.add(u"TITULO"_s).setAsFloat(SequencialTitulo);
    const db::Result chave = sessao().exec(
        u"SELECT P.ENVIAR_EMAIL_BOLETO FROM KORVA_FIN.PARAMETROS P JOIN KORVA_FIN.TITULO_RECEBER TR "
        u"ON TR.CODIGO_EMPRESA = P.CODIGO_EMPRESA WHERE TR.SEQUENCIAL_TITULO_RECEBER = :TITULO "
        u"AND P.ENVIAR_EMAIL_BOLETO = 1"_s,
        p);
    if (chave.rows() == 0)
        return true;

    db::Query& d = *qryDadosEmail;
    d.close();
    d.paramByName(u"SEQUENCIAL_TITULO_RECEBER"_s).setAsFloat(SequencialTitulo);
    d.open();
    const QString destinatarios = EmailsFinanceirosEntidade(d.fieldByName(u"ID_ENTIDADE"_s).asFloat());
    if (d.eof()) {
        const QString aviso = u"Esta empresa não está com parâmetros de Notificação configurados."_s;
        if (F_eDoc)
            F_eDoc->exibirLog(aviso, Qt::red);
        else
            ui::Dialogs::instance().warning(u"ATENÇÃO! "_s + aviso, u".:: Advertência ::."_s);
        return true;
    }
    const auto f = [&d](const char* nome) { return d.fieldByName(QString::fromLatin1(nome)).value(); };

    TF_Notify notify(this);
    ListaObjetos<TNotificacoes> lista;
    auto notificacao = std::make_unique<TNotificacoes>();
    TNotificacoes& n = *notificacao;
    n.chave = SequencialTitulo;
    n.tabela = u"KORVA_FIN.TITULO_RECEBER"_s;
    n.remetente = f("REMETENTE_DEFAULT");
    n.destinatario = destinatarios;
    n.assunto = f("ASSUNTO");
    n.mensagem = f("MENSAGEM");
    n.nome = f("RAZAO_SOCIAL");
    n.codigoEmpresa = f("CODIGO_EMPRESA");
    n.idProcesso = f("ID_PROCESSO_NOTIFICACAO");
    n.Entidade->idEntidade = f("ID_ENTIDADE");
    const auto tag = [&n](const char* variavel, const QVariant& valor) {
        n.Entidade->adicionarTag(QString::fromLatin1(variavel), valor);
    };
    tag("<EMPRESA_CNPJ>", f("EMPRESA_CNPJ"));
    tag("<EMPRESA_RAZAO_SOCIAL>", f("EMPRESA_RAZAO_SOCIAL"));
    tag("<EMPRESA_ENDERECO>", f("EMPRESA_ENDERECO"));
    tag("<EMPRESA_CEP>", f("EMPRESA_CEP"));
    tag("<EMPRESA_UF>", f("EMPRESA_UF"));
    tag("<EMPRESA_CIDADE>", f("EMPRESA_CIDADE"));
    tag("<CLIENTE_CNPJ>", f("CLIENTE_CNPJ"));
    tag("<CLIENTE_RAZAO_SOCIAL>", f("RAZAO_SOCIAL"));
    for (const char* vazia : {"<CLIENTE_LISTA_ATRASADOS>", "<CLIENTE_TOTAL_ATRASADOS>", "<CLIENTE_LISTA_VENCER>",
                              "<CLIENTE_TOTAL_VENCER>", "<CLIENTE_LISTA_ABERTOS>", "<CLIENTE_TOTAL_ABERTOS>",
                              "<CLIENTE_LIMITE_CREDITO>", "<CLIENTE_SALDO_LIMITE_CREDITO>"})
        tag(vazia, QString());
    tag("<TITULO_DATA_VENCIMENTO>", dataComoTexto(d.fieldByName(u"DATA_VENCIMENTO"_s)));
    tag("<TITULO_NUMERO_NOTA>", d.fieldByName(u"NOTA_SAIDA"_s).asString());

    const QString caminho = !Caminho.isEmpty() ? Caminho : carregarBoleto(SequencialTitulo);
    if (!caminho.isEmpty()) {
        auto anexo = std::make_unique<TAnexo>();
        const QString nome = QFileInfo(caminho).fileName();
        anexo->nomeArquivo = nome;
        anexo->caminhoArquivo = caminho;
        anexo->tamanhoArquivo = TF_Notify::getTamanhoArquivoFormatado(caminho);
        n.ListaAnexos.add(nome, std::move(anexo));
        tag("<LISTA_ANEXO>", nome);
    }

    const QString remetente = n.remetente.toString().trimmed();
    if (!destinatarios.trimmed().isEmpty() && !remetente.isEmpty()) {
        lista.add(db::floatToStr(SequencialTitulo), std::move(notificacao));
        return notify.notificar(lista);
    }
    if (AvisoNotificacaoExibido || !F_eDoc)
        return true;

    db::Params nf;
    nf.add(u"TITULO"_s).setAsFloat(SequencialTitulo);
    const db::Result r = sessao().exec(
        u"SELECT NF.NUMERO, NF.SERIE FROM KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT "
        u"JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA AND NS.SITUACAO = 'I' "
        u"JOIN KORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND NF.SITUACAO = 'A' "
        u"WHERE RT.SEQUENCIAL_TITULO_RECEBER = :TITULO ORDER BY RT.ID_RELACIONAMENTO_TITULO_RECEBER LIMIT 1"_s,
        nf);
    const QString numeroNFe = r.rows() > 0 ? r.text(0, 0) : QString();
    const QString serie = r.rows() > 0 ? r.text(0, 1) : QString();
    if (remetente.isEmpty())
        F_eDoc->exibirLog(u"É necessário informar o email do remetente(Processo Notificação 1) para a NFe "_s
                              + numeroNFe + u" série "_s + serie,
                          Qt::red);
    if (destinatarios.trimmed().isEmpty())
        F_eDoc->exibirLog(u"É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) "
                          u"para a NFe "_s
                              + numeroNFe + u" série "_s + serie,
                          Qt::red);
    AvisoNotificacaoExibido = true;
    return false;
}

} // namespace korva
