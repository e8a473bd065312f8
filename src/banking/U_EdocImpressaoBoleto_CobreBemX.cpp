// The title of an account set to the outside boleto component: what the
// system sets on the component and calls, in that order.
#include "banking/CobreBemX.h"
#include "banking/U_EdocImpressaoBoleto.h"

#include "core/Configuracao.h"
#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Query.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace korva {

namespace {

// Built on the first call, so a factory can be installed even during the start-up of other static
// objects.
FabricaCobreBemX& fabrica()
{
    static FabricaCobreBemX f;
    return f;
}

} // namespace

// Without an installed factory this throws instead of returning null, so callers may use the
// result directly.
std::unique_ptr<ObjetoCobreBemX> CriaObjetoCobreBemX(const QString& classe)
{
    if (fabrica())
        return fabrica()(classe);
    throw Exception(u"O componente de boleto \"%1\" não está instalado nesta estação."_s.arg(classe));
}

void InstalaFabricaCobreBemX(FabricaCobreBemX f) { fabrica() = std::move(f); }

// The order matters: both filling steps dereference the member CobreBemX, and the print call works
// on what they have set. An exception in any step leaves before the printing. The title is the
// current row of the open query, and NumeroBoletoTitulo, Codigo_Banco, Calculo_Mora and
// Calculo_Multa must already hold its values.
void TF_eDocImpressaoBoleto::ImprimirBoletoCobreBemX()
{
    CobreBemX = CriaObjetoCobreBemX(QString::fromLatin1(ClasseCobreBemX));
    ConfigurarContaCobreBemX();
    PreencherDocumentoCobreBemX();
    CobreBemX->chamar(u"ImprimeBoletosSemPreview"_s);
}

void TF_eDocImpressaoBoleto::ConfigurarContaCobreBemX()
{
    ObjetoCobreBemX& c = *CobreBemX;
    // A reference into Q_ParametrosFinanceiro, read again further down for the folder; the query
    // has to stay open on this row until then.
    const db::Field& imagens = Q_ParametrosFinanceiro->fieldByName(u"CAMINHO_IMAGENS_COBREBEMX"_s);
    if (imagens.isNull()) {
        ui::Dialogs::instance().error(u"É necessário informar o caminho das imagens nos Parâmetros Financeiro! "_s,
                                      u".:: Erro ::."_s);
        ui::Abort();
    }
    // Closed and run again for each title, because the account and the correspondent account come
    // from the current row.
    Q_AgenciaBoleto->close();
    Q_AgenciaBoleto->paramByName(u"SEQUENCIAL_CONTA_CORRENTE"_s).setValue(campo("seq_conta_corrente_default"));
    Q_AgenciaBoleto->paramByName(u"SEQ_CONTA_CORRESPONDENTE"_s).setValue(campo("seq_conta_correspondente"));
    Q_AgenciaBoleto->open();
    QString agencia = Q_AgenciaBoleto->fieldByName(u"CODIGO_AGENCIA_DEFAULT"_s).asString();
    const QString digitoAgencia = Q_AgenciaBoleto->fieldByName(u"DIGITO_AGENCIA_DEFAULT"_s).asString();
    // The digit is optional: agency 1234 with digit 5 gives "1234-5", and with a blank digit it
    // stays "1234", without a trailing hyphen.
    if (!digitoAgencia.trimmed().isEmpty())
        agencia += u'-' + digitoAgencia;
    Q_AgenciaBoleto->close();
    c.definir(u"CodigoAgencia"_s, agencia);
    c.definir(u"NumeroContaCorrente"_s,
              texto("conta_corrente_default") + u'-' + texto("digito_conta_corrente_default"));
    c.definir(u"CodigoCedente"_s, texto("CODIGO_CEDENTE_FORMATADO").trimmed());
    c.definir(u"InicioNossoNumero"_s, u"1"_s);
    c.definir(u"FimNossoNumero"_s, u"4"_s);
    c.definir(u"ProximoNossoNumero"_s, u"2"_s);

    // The component's e-mail settings, never used for sending; the login and
    // the outside addresses are the installation's settings.
    const QString email = u"PadroesBoleto.PadroesBoletoEmail."_s;
    c.definir(email + u"SMTP.Servidor"_s, u"localhost"_s);
    c.definir(email + u"SMTP.Porta"_s, 25);
    c.definir(email + u"SMTP.Usuario"_s, LeConfiguracao(u"cobrebemx/smtp_usuario"_s).toString());
    c.definir(email + u"SMTP.Senha"_s, LeSegredoConfiguracao(u"cobrebemx/smtp_senha"_s));
    c.definir(email + u"URLImagensCodigoBarras"_s, LeConfiguracao(u"cobrebemx/url_imagens"_s).toString());
    c.definir(email + u"URLLogotipo"_s, LeConfiguracao(u"cobrebemx/url_logotipo"_s).toString());
    c.definir(email + u"PadroesEmail.Assunto"_s, u"Boleto de Cobrança"_s);
    c.definir(email + u"PadroesEmail.EmailFrom.Endereco"_s, texto("EMAIL_FINANCEIRO"));
    c.definir(email + u"PadroesEmail.EmailFrom.Nome"_s, texto("NOME_EMPRESA"));
    c.definir(email + u"PadroesEmail.FormaEnvio"_s, 0);

    // CaminhoExe serves twice, so the order counts: the folder is handed over first, then the
    // banner's name is appended to it. C:\Img becomes "C:\Img\" for the images and
    // "C:\Img\BannerCBX.gif" for the logo.
    CaminhoExe = imagens.asString();
    if (!CaminhoExe.endsWith(u'\\'))
        CaminhoExe += u'\\';
    const QString impresso = u"PadroesBoleto.PadroesBoletoImpresso."_s;
    c.definir(impresso + u"CaminhoImagensCodigoBarras"_s, CaminhoExe);
    CaminhoExe += u"BannerCBX.gif"_s;
    c.definir(impresso + u"ArquivoLogotipo"_s, CaminhoExe);
    c.definir(impresso + u"MargemSuperior"_s, 3);
}

// The bank's own receipt layout, looked up by the title's bank code. An empty text makes
// PreencherDocumentoCobreBemX choose the standard layout.
QString TF_eDocImpressaoBoleto::BuscarHTMLBoletoCobreBemX()
{
    return BuscaValor(u"KORVA_FIN.BANCO"_s, u"HTML_BOLETO_COBREBEMX"_s, u"CODIGO_BANCO"_s, QString(),
                      campo("CODIGO_BANCO"))
        .toString();
}

void TF_eDocImpressaoBoleto::PreencherDocumentoCobreBemX()
{
    ObjetoCobreBemX& c = *CobreBemX;
    // Drops the documents the component may already hold, so that the print call finds only this
    // title.
    c.chamar(u"DocumentosCobranca.Clear"_s);
    const QString impresso = u"PadroesBoleto.PadroesBoletoImpresso."_s;
    const QString html = BuscarHTMLBoletoCobreBemX();
    if (!html.isEmpty()) {
        c.definir(impresso + u"LayoutBoleto"_s, u"PadraoReciboPersonalizado"_s);
        c.definir(impresso + u"HTMLReciboPersonalizado"_s, html);
    } else {
        c.definir(impresso + u"LayoutBoleto"_s, u"CarnetReciboTopo"_s);
    }

    // adicionar answers the path of the new document; with the dot added it is the prefix of each
    // property set below. The e-mail address entry further down nests under it in the same way.
    const QString d = c.adicionar(u"DocumentosCobranca"_s) + u'.';
    c.definir(d + u"NumeroDocumento"_s, NomeArquivoValido(texto("numero_documento")));
    c.definir(d + u"NomeSacado"_s, texto("nome_cliente"));
    // The column cnpj_cliente holds either number. Only "F" sends it as a CPF; any other type, a
    // blank one included, sends it as a CNPJ.
    if (texto("tipo_inscricao") != u"F")
        c.definir(d + u"CNPJSacado"_s, texto("cnpj_cliente"));
    else
        c.definir(d + u"CPFSacado"_s, texto("cnpj_cliente"));
    c.definir(d + u"EnderecoSacado"_s, texto("endereco"));
    c.definir(d + u"BairroSacado"_s, texto("bairro"));
    c.definir(d + u"CidadeSacado"_s, texto("cidade"));
    c.definir(d + u"EstadoSacado"_s, texto("uf"));
    c.definir(d + u"CepSacado"_s, texto("cep"));
    // The server's date, so a wrong clock on the workstation does not reach the boleto.
    const QString hoje = DataServidor().date().toString(u"dd/MM/yyyy"_s);
    c.definir(d + u"DataDocumento"_s, hoje);
    if (!campo("data_vencimento").isNull())
        c.definir(d + u"DataVencimento"_s, campo("data_vencimento").toDate().toString(u"dd/MM/yyyy"_s));
    c.definir(d + u"DataProcessamento"_s, hoje);
    c.definir(d + u"ValorDocumento"_s, numero("valor"));
    // A percentage of "METODO_C" is kept: zeroing it afterwards would drop
    // the interest the account asked for.
    if (Calculo_Mora != u"METODO_C")
        c.definir(d + u"ValorJurosDiaAtraso"_s, numero("MORA_DIARIA"));
    else
        c.definir(d + u"PercentualJurosDiaAtraso"_s, numero("MORA_DIARIA"));
    // The fine has its own method code: here "METODO_A" means a percentage, whereas for the
    // interest above it is "METODO_C". A fine under "METODO_C" is therefore sent as an amount.
    if (Calculo_Multa != u"METODO_A")
        c.definir(d + u"valorMultaAtraso"_s, numero("Multa"));
    else
        c.definir(d + u"PercentualMultaAtraso"_s, numero("Multa"));

    // The note belongs to a bank and an account. A correspondent bank on the title takes
    // precedence over Codigo_Banco.
    Q_Observacao_Banco->close();
    Q_Observacao_Banco->paramByName(u"BANCO"_s)
        .setAsFloat(!campo("BANCO_CORRESPONDENTE").isNull() ? numero("BANCO_CORRESPONDENTE") : Codigo_Banco);
    Q_Observacao_Banco->paramByName(u"SEQUENCIAL_CONTA_CORRENTE"_s).setValue(campo("SEQ_CONTA_CORRENTE_DEFAULT"));
    Q_Observacao_Banco->open();
    const db::Field& obs = Q_Observacao_Banco->fieldByName(u"OBSERVACAO_BOLETO"_s);
    // The discount goes into its own field only when the parameter is 1 and the note lacks the
    // placeholder. With an abatement of 10 and parameter 1, a plain note gives ValorDesconto 10; a
    // note containing <valor abatimento> gives 0, so the amount is not shown in both places.
    const bool semAbatimento = Q_Parametros->fieldByName(u"DESCONTO_ABATIMENTO_BOLETO"_s).asFloat() != 1
                               || obs.asString().contains(u"<valor abatimento>"_s);
    c.definir(d + u"ValorDesconto"_s, semAbatimento ? 0.0 : numero("desconto_abatimento"));
    c.definir(d + u"ValorOutrosAcrescimos"_s, 0);
    c.definir(d + u"PadroesBoleto.Demonstrativo"_s, QString());
    QString instrucoes;
    if (!obs.isNull())
        instrucoes = SubstituirObservacao(
            obs.asString(), int(Q_Observacao_Banco->fieldByName(u"GERAR_OBS_PADRAO_VARIAVEIS"_s).asFloat()), 0);
    // Closed only now, because obs refers to a field of this query and is read up to the
    // substitution above.
    Q_Observacao_Banco->close();
    c.definir(d + u"PadroesBoleto.InstrucoesCaixa"_s, instrucoes);

    const QString e = c.adicionar(d + u"EnderecosEmailSacado"_s) + u'.';
    c.definir(e + u"Nome"_s, texto("nome_cliente"));
    c.definir(e + u"Endereco"_s, QString());
    // These flags stay at 0; the printing is started by the explicit call in
    // ImprimirBoletoCobreBemX.
    c.definir(d + u"ControleProcessamentoDocumento.Imprime"_s, 0);
    c.definir(d + u"ControleProcessamentoDocumento.EnviaEmail"_s, 0);
    c.definir(d + u"ControleProcessamentoDocumento.GravaRemessa"_s, 0);

    const QString nossoNumero = NumeroBoletoTitulo;
    c.definir(d + u"NossoNumero"_s, nossoNumero);
    // True up to and including the mask's length: with a mask of 11 characters, a number of 11
    // asks the component for the check digit, and one of 12 is passed on as it is.
    if (!nossoNumero.isEmpty() && nossoNumero.size() < c.ler(u"MascaraNossoNumero"_s).toString().size() + 1)
        c.definir(d + u"CalculaDacNossoNumero"_s, true);
    if (nossoNumero.isEmpty() || nossoNumero.toDouble() == 0) {
        ui::Dialogs::instance().error(u"Nosso Número em branco ou Inválido ("_s + nossoNumero + u")"_s,
                                      u".:: Erro ::."_s);
        ui::Abort();
    }
}

} // namespace korva
