-- Bank accounts, banks and the receivable titles whose boletos are printed.
CREATE TABLE korva_fin.conta_corrente (
  sequencial_conta_corrente numeric PRIMARY KEY,
  numero_conta              varchar(20),
  digito                    varchar(2)
);

CREATE TABLE korva_fin.banco (
  codigo_banco              numeric PRIMARY KEY,
  nome                      varchar(100),
  sequencial_conta_corrente numeric REFERENCES korva_fin.conta_corrente
);

CREATE TABLE korva_fin.titulo_receber (
  sequencial_titulo_receber numeric PRIMARY KEY,
  codigo_banco              numeric REFERENCES korva_fin.banco,
  id_especie_cobranca       numeric,
  sequencial_conta_corrente numeric REFERENCES korva_fin.conta_corrente,
  seq_conta_correspondente  numeric REFERENCES korva_fin.conta_corrente
);

-- Links of a title to its order and outbound invoice.
CREATE TABLE korva_fin.relacionamento_titulo_receber (
  id_relacionamento_titulo_receber numeric PRIMARY KEY,
  sequencial_titulo_receber        numeric NOT NULL REFERENCES korva_fin.titulo_receber,
  sequencial_pedido                numeric,
  sequencial_nota_saida            numeric REFERENCES korva_mat.nota_saida
);
CREATE INDEX relacionamento_titulo_receber_titulo ON korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber);
CREATE INDEX relacionamento_titulo_receber_nota ON korva_fin.relacionamento_titulo_receber (sequencial_nota_saida);

-- Boleto printing approved per account and collection species.
CREATE TABLE korva_fin.homologacao_boleto (
  id_especie_cobranca       numeric NOT NULL,
  sequencial_conta_corrente numeric NOT NULL REFERENCES korva_fin.conta_corrente,
  versao_patch              varchar(50),
  homologado                numeric(1),
  chave_boleto              varchar(200),
  PRIMARY KEY (id_especie_cobranca, sequencial_conta_corrente)
);

-- Financial parameters of a company: how a title's parcel suffix is written.
CREATE TABLE korva_fin.parametros (
  codigo_empresa           numeric PRIMARY KEY REFERENCES korva_fis.empresa,
  separador_sufixo_parcela varchar(5),
  formato_sufixo_parcela   varchar(20)
);

-- Short due dates of payable titles released for a user.
CREATE TABLE korva_fin.liberacao_vencimento_pagar (
  codigo_empresa    numeric NOT NULL,
  codigo_fornecedor numeric NOT NULL,
  numero_titulo     varchar(60) NOT NULL,
  usuario_liberado  varchar(30) NOT NULL,
  data_vencimento   timestamp(0) without time zone NOT NULL
);
CREATE INDEX liberacao_vencimento_pagar_titulo
  ON korva_fin.liberacao_vencimento_pagar (codigo_empresa, codigo_fornecedor, numero_titulo);
