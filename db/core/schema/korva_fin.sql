-- Bank accounts, banks and the receivable titles whose boletos are printed.
CREATE TABLE korva_fin.conta_corrente (
  sequencial_conta_corrente numeric PRIMARY KEY,
  numero_conta              varchar(20),
  digito                    varchar(2),
  sequencial_agencia             numeric,
  nome                           varchar(60),
  codigo_empresa                 numeric,
  id_tipo_conta                  varchar(5),
  numero_boleto                  numeric,
  nosso_numero_ini               numeric,
  nosso_numero_fim               numeric,
  flag_mensagem                  numeric(1),
  quantidade_resta_msg           numeric,
  imprime_endereco_cedente       numeric(1),
  endereco                       varchar(100),
  numero                         varchar(10),
  bairro                         varchar(60),
  cidade                         varchar(60),
  uf                             varchar(2),
  cep                            varchar(10),
  uso_banco_cobranca             varchar(20),
  imprime_digito_verificador     numeric(1),
  nosso_numero_regra_padrao      numeric(1),
  aceite_cobranca                varchar(1),
  codigo_empresa_banco           varchar(20),
  identificacao_empresa_cobranca varchar(30),
  utiliza_cobrebemx              numeric(1),
  linha_digitavel_recib_pagador  numeric(1),
  nome_beneficiario              varchar(100),
  prefixo_boleto                 varchar(20),
  cip                            varchar(3),
  codigo_cedente                 varchar(20),
  digito_cedente                 varchar(2),
  imprime_sacador_avalista       numeric(1),
  sacador_avalista               varchar(100),
  cpf_cnpj_avalista              varchar(20),
  boleto_responsabilidade        varchar(1),
  codigo_convenio_pagamento      varchar(20),
  codigo_operacao                varchar(20),
  posto_agencia                  varchar(5),
  utiliza_observacao_boleto      numeric(1),
  observacao_boleto              varchar(4000),
  gerar_obs_padrao_variaveis     numeric(1),
  tipo_impressao_plugboleto      numeric(1),
  -- TIPO_REMESSA 'PM' or 'PA': the account's boletos go through the web service.
  tipo_remessa varchar(2),
  seq_conta_correspondente numeric REFERENCES korva_fin.conta_corrente,
  ativa                    varchar(1) DEFAULT 'S'
);

CREATE TABLE korva_fin.banco (
  codigo_banco              numeric PRIMARY KEY,
  nome                      varchar(100),
  sequencial_conta_corrente numeric REFERENCES korva_fin.conta_corrente,
  -- ---- Boleto data of a title: banks, agencies, accounts and their boleto settings ----
  -- TIPO_NUMERACAO_BOLETO 'B': the bank numbers the boletos of all its accounts
  -- (NUMERO_BOLETO of the bank), 'C': each account its own; empty counts as 'B'.
  numero_documento_boleto varchar(1),
  local_pagamento         varchar(200),
  tipo_numeracao_boleto   varchar(1),
  numero_boleto           numeric,
  codigo_empresa_banco    varchar(20),
  digito_empresa_banco    varchar(2),
  observacao_boleto       varchar(4000),
  procedure_imprime_boleto varchar(100),
  -- The bank's HTML layout for the outside boleto component.
  html_boleto_cobrebemx text,
  -- Banks that collect through a correspondent (1); an account at such a bank
  -- names its account at the correspondent; ATIVA 'S'/'N'.
  banco_correspondente numeric(1) DEFAULT 0,
  -- The paying side: a bank's remittance layout and whether it pays electronically.
  leiaute_pagfor                varchar(20),
  remessa_pagamento_eletronico  numeric(1),
  home_page                     varchar(100),
  retorno_pagamento_eletronico  varchar(100),
  codigo_ispb                   varchar(8),
  versao_leiaute_arquivo_pagfor varchar(3),
  densidade_gravacao_pagfor     varchar(5),
  numero_inicial_remessa_pagfor numeric(5) DEFAULT 1,
  quantidade_linhas             numeric,
  largura                       numeric,
  digito_impressora_cheque      varchar(5),
  quantidade_cheques            numeric,
  linha_valor                   numeric,
  coluna_valor                  numeric,
  linha_extenso1                numeric,
  coluna_extenso1               numeric,
  linha_extenso2                numeric,
  coluna_extenso2               numeric,
  linha_nominal                 numeric,
  coluna_nominal                numeric,
  linha_data                    numeric,
  coluna_data                   numeric,
  linha_ano                     numeric,
  coluna_ano                    numeric,
  ano_quantidade_casas          numeric(1),
  linha_vencimento              numeric,
  coluna_vencimento             numeric,
  descricao_vencimento          varchar(30),
  impressao_oitavos             numeric,
  coluna_valor_cheque2          numeric,
  coluna_extenso1_cheque2       numeric,
  coluna_extenso2_cheque2       numeric,
  coluna_nominal_cheque2        numeric,
  coluna_data_cheque2           numeric,
  coluna_ano_cheque2            numeric,
  coluna_valor_cheque3          numeric,
  coluna_extenso1_cheque3       numeric,
  coluna_extenso2_cheque3       numeric,
  coluna_nominal_cheque3        numeric,
  coluna_data_cheque3           numeric,
  coluna_ano_cheque3            numeric
);

CREATE TABLE korva_fin.titulo_receber (
  sequencial_titulo_receber numeric PRIMARY KEY,
  codigo_banco              numeric REFERENCES korva_fin.banco,
  id_especie_cobranca       numeric,
  sequencial_conta_corrente numeric REFERENCES korva_fin.conta_corrente,
  seq_conta_correspondente  numeric REFERENCES korva_fin.conta_corrente,
  codigo_empresa_local numeric,
  codigo_cliente       numeric,
  numero_titulo        varchar(60),
  data_vencimento      timestamp(0) without time zone,
  data_baixa           timestamp(0) without time zone,
  valor                numeric(15,2),
  data_emissao            timestamp(0) without time zone,
  valor_icmsst_antecipado numeric(15,2) DEFAULT 0,
  linha_digitavel         varchar(100),
  -- ---- Print data sets ----
  desconto                 numeric(15,4),
  data_desconto            timestamp(0) without time zone,
  data_vencimento_original timestamp(0) without time zone,
  mora_diaria              numeric(15,4),
  codigo_indice            numeric,
  -- ---- Standard duplicate: the title's company ----
  codigo_empresa numeric,
  numero_titulo_banco         varchar(20),
  banco_correspondente        numeric,
  supplier_codigo_autorizacao varchar(60),
  situacao_aprovacao          varchar(1),
  multa                       numeric(7,4),
  codigo_representante        numeric,
  linha_digitavel_boleto      varchar(60),
  -- ---- Boleto and duplicate layouts ----
  -- Printed state of a title's boleto and of its duplicate.
  situacao           varchar(1),
  situacao_duplicata   varchar(1) DEFAULT 'G',
  abatimento           numeric(15,2),
  sequencial_especie_titulo numeric,
  codigo_especie            varchar(5),
  codigo_empenho            numeric,
  origem                    varchar(1),
  valor_recebido            numeric(15,2) DEFAULT 0
);

-- Links of a title to its order and outbound invoice.
CREATE TABLE korva_fin.relacionamento_titulo_receber (
  id_relacionamento_titulo_receber numeric PRIMARY KEY,
  -- A title deleted with its invoice takes its links along.
  sequencial_titulo_receber        numeric NOT NULL REFERENCES korva_fin.titulo_receber ON DELETE CASCADE,
  sequencial_pedido                numeric,
  sequencial_nota_saida            numeric REFERENCES korva_mat.nota_saida ON DELETE CASCADE,
  titulo_adiantamento numeric(1) DEFAULT 0,
  id_venda_pdv numeric REFERENCES korva_fin.venda_pdv
);
CREATE INDEX relacionamento_titulo_receber_titulo ON korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber);
CREATE INDEX relacionamento_titulo_receber_nota ON korva_fin.relacionamento_titulo_receber (sequencial_nota_saida);

CREATE SEQUENCE korva_fin.sq_homologacao_boleto;
-- Boleto printing approved per account and collection species.
CREATE TABLE korva_fin.homologacao_boleto (
  id_especie_cobranca       numeric NOT NULL,
  sequencial_conta_corrente numeric NOT NULL REFERENCES korva_fin.conta_corrente,
  versao_patch              varchar(50),
  homologado                numeric(1),
  chave_boleto              text,
  PRIMARY KEY (id_especie_cobranca, sequencial_conta_corrente),
  -- ---- Approval of boleto configurations ----
  id_homologacao_boleto numeric NOT NULL DEFAULT nextval('korva_fin.sq_homologacao_boleto'),
  data_chave_boleto     timestamp(0) without time zone,
  usuario_chave_boleto  varchar(30),
  versao_chave_boleto   numeric,
  CONSTRAINT homologacao_boleto_id UNIQUE (id_homologacao_boleto)
);

-- Financial parameters of a company: how a title's parcel suffix is written.
CREATE TABLE korva_fin.parametros (
  codigo_empresa           numeric PRIMARY KEY REFERENCES korva_fis.empresa,
  separador_sufixo_parcela varchar(5),
  formato_sufixo_parcela   varchar(20),
  imprime_comprovante_entrega numeric(1),
  caminho_imagens_cobrebemx   varchar(200),
  -- ---- E-document centre ----
  enviar_email_boleto numeric(1),
  -- The text template of the boleto e-mail.
  id_auto_texto numeric REFERENCES korva.auto_texto,
  imprime_boleto_laser numeric(1),
  -- Financial parameters of a company read by the title rules.
  obrigatorio_objeto_custo    numeric(1) DEFAULT 0,
  codigo_especie_cobranca     numeric DEFAULT 0,
  juros_mora                  numeric(7,4),
  obrig_aprov_receber_manuais numeric(1) DEFAULT 0,
  -- Financial parameters of a settlement: the accounts of additions and
  -- discounts, what goes into each, and what the detail dialog lets change.
  rec_acrescimo1               numeric,
  rec_acrescimo2               numeric,
  rec_desconto1                numeric,
  rec_desconto2                numeric,
  rec_acrescimo1_multa         numeric(1) DEFAULT 0,
  rec_acrescimo1_mora          numeric(1) DEFAULT 0,
  rec_acrescimo2_multa         numeric(1) DEFAULT 0,
  rec_acrescimo2_mora          numeric(1) DEFAULT 0,
  rec_desconto1_desconto_ate   numeric(1) DEFAULT 0,
  rec_desconto2_desconto_ate   numeric(1) DEFAULT 0,
  rec_desconto1_abatimento     numeric(1) DEFAULT 0,
  rec_desconto2_abatimento     numeric(1) DEFAULT 0,
  rec_acrescimo1_permite_conta numeric(1) DEFAULT 1,
  rec_acrescimo2_permite_conta numeric(1) DEFAULT 1,
  rec_desconto1_permite_conta  numeric(1) DEFAULT 1,
  rec_desconto2_permite_conta  numeric(1) DEFAULT 1,
  rec_acrescimo1_permite_valor numeric(1) DEFAULT 1,
  rec_acrescimo2_permite_valor numeric(1) DEFAULT 1,
  rec_desconto1_permite_valor  numeric(1) DEFAULT 1,
  rec_desconto2_permite_valor  numeric(1) DEFAULT 1,
  sequencial_especie_cheque    numeric,
  -- Who may change a visaed or approved title, per company.
  altera_titulo_pagar numeric(1) DEFAULT 0,
  codigo_empresa_local_tit_pagar numeric,
  -- The detail screen's due-date terms, the user's collection place of inbound-invoice titles, the right to change
  -- the allocation of approved titles, and the titles linked by a conversion.
  dias_vencimento_futuro_pagar numeric,
  dias_minimo_vencimento       numeric,
  -- The instruction the returns process proposes for bonuses.
  codigo_bonificacao numeric,
  -- The highest instruction code the batch screen offers, and the codes the
  -- returns process proposes (electronic species: the first four).
  codigo_instrucao_cobranca     numeric,
  classificacao_com_envio       numeric,
  codigo_instrucao_parcial      numeric,
  codigo_instrucao_integral     numeric,
  devolucao_outra_venda_c_envio numeric,
  classificacao_sem_envio       numeric,
  instrucao_parcial_deposito    numeric,
  instrucao_integral_deposito   numeric,
  devolucao_outra_venda_s_envio numeric,
  -- A commitment's own minimum term under a company's parameters.
  id_parametro numeric UNIQUE,
  -- The occurrence kind that compensates an advance, by company.
  ocorrencia_adiantamento numeric,
  aprova_titulo_fechamento_nota numeric(1) DEFAULT 0,
  permite_aprovacao_criador     numeric(1) DEFAULT 0
);

CREATE INDEX liberacao_vencimento_pagar_titulo
  ON korva_fin.liberacao_vencimento_pagar (codigo_empresa, codigo_fornecedor, numero_titulo);

CREATE TABLE IF NOT EXISTS korva_fin.cliente (
  codigo_cliente numeric PRIMARY KEY,
  id_entidade   numeric,
  razao_social  varchar(100),
  endereco      varchar(100),
  numero        varchar(10),
  bairro        varchar(60),
  cidade        varchar(60),
  uf            varchar(2),
  id_arquivo_faturamento numeric,
  -- ---- Checks before invoicing ----
  -- TIPO_PESSOA 'J' a company, otherwise a person.
  cgc                varchar(20),
  inscricao_estadual varchar(20),
  tipo_pessoa        varchar(1),
  nome_fantazia      varchar(100),
  sequencial_modelo_rotulo numeric,
  sequencial_regiao_venda  numeric,
  sequencial_tipo_cliente  numeric,
  e_mail                   varchar(100),
  fone                     varchar(20),
  fax                      varchar(20),
  cep                      varchar(10),
  endereco_cobranca        varchar(100),
  numero_cobranca          varchar(10),
  bairro_cobranca          varchar(60),
  cidade_cobranca          varchar(60),
  uf_cobranca              varchar(2),
  cep_cobranca             varchar(10),
  caixa_postal             varchar(20),
  e_mail_cobranca          varchar(100),
  fone_cobranca            varchar(20),
  fax_cobranca             varchar(20),
  caixa_postal_cobranca    varchar(20),
  cgc_matriz               varchar(20),
  codigo_conta_contabil    varchar(30),
  suframa                  varchar(20),
  data_validade_suframa    timestamp(0) without time zone,
  limite_credito           numeric(15,2),
  ponto_referencia         varchar(200),
  codigo_cidade numeric,
  regime_ricms_decreto_49113 numeric(1) DEFAULT 0,
  id_situacao_cliente           numeric REFERENCES korva_fin.situacao_cliente,
  tipo_limite_pedido            varchar(1),
  limite_pedido                 numeric(15,2),
  bloqueio_limite               numeric(1),
  ignorar_limite_credito_matriz numeric(1),
  utiliza_mora_diaria    numeric(1),
  percentual_mora_diaria numeric(7,4),
  sequencial_situacao_cliente numeric,
  id_setor_entrega numeric,
  id_pais numeric,
  sequencial_tabela_preco     numeric,
  exige_inf_pedido_compra_xml numeric(1) DEFAULT 0,
  enviar_arquivo_expedicao_email numeric(1) DEFAULT 0,
  id_layout_arquivo_exp_rec numeric,
  ativo_safe_trace numeric(1) DEFAULT 0,
  -- ---- Supplier Pay credit of a load list's invoices ----
  -- A customer analysed by Supplier Pay has FORMA_ANALISE_CREDITO 2; its
  -- type says whether FS-DA invoices go to the service before authorisation.
  forma_analise_credito numeric(1),
  -- The customer's own freight modality and whether it pays the freight.
  codigo_modalidade_frete numeric,
  cobrar_frete_venda      numeric(1) DEFAULT 0,
  consumidor_final numeric(1) DEFAULT 0,
  permitir_desconto_especial numeric(1) DEFAULT 0,
  latitude  numeric(11,7),
  longitude numeric(11,7),
  id_integracao_ravex numeric,
  -- ---- Ravex route planning: orders, vehicles and the planned routes ----
  -- The state and city Ravex knows a delivery point by.
  id_uf_ravex     numeric,
  id_cidade_ravex numeric,
  contato varchar(100)
);

CREATE INDEX titulo_receber_cliente ON korva_fin.titulo_receber (codigo_cliente, codigo_empresa_local);

-- Post-dated cheques and their movements (TIPO 2: returned).
CREATE TABLE korva_fin.cheque_pre (
  sequencial_cheque_pre numeric PRIMARY KEY,
  codigo_empresa        numeric,
  codigo_cliente        numeric,
  numero_cheque         varchar(20),
  vencimento            timestamp(0) without time zone,
  valor                 numeric(15,2),
  data_baixa            timestamp(0) without time zone,
  -- Receipts of a title by post-dated cheques.
  codigo_banco       numeric,
  sequencial_agencia numeric,
  numero_conta       varchar(20),
  codigo_empresa_local      numeric,
  tipo_pessoa               varchar(1),
  codigo_agencia            varchar(10),
  vencimento_original       timestamp(0) without time zone,
  portador                  varchar(60),
  sequencial_especie_titulo numeric REFERENCES korva_fin.especie_titulo,
  codigo_empenho            numeric,
  numero_cobranca           numeric,
  codigo_barra              varchar(30),
  sequencial_conta_corrente numeric REFERENCES korva_fin.conta_corrente,
  data                      timestamp(0) without time zone,
  codigo_representante      numeric,
  sequencial_cobranca       numeric,
  codigo_tipo_baixa         numeric,
  cpf                       varchar(14),
  data_devolucao            timestamp(0) without time zone,
  acrescimo                 numeric(15,2),
  desconto                  numeric(15,2)
);
CREATE INDEX cheque_pre_cliente ON korva_fin.cheque_pre (codigo_cliente, codigo_empresa);
CREATE TABLE korva_fin.movimento_cheque_pre (
  sequencial_movimento_cheque_pre numeric PRIMARY KEY,
  sequencial_cheque_pre           numeric NOT NULL REFERENCES korva_fin.cheque_pre,
  tipo                            numeric(1),
  motivo_devolucao                varchar(10),
  codigo_motivo_devolucao numeric
);
CREATE INDEX movimento_cheque_pre_cheque ON korva_fin.movimento_cheque_pre (sequencial_cheque_pre);

-- ---- Invoicing run ----
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_titulo_receber;
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_relacionamento_titulo_receber;
CREATE INDEX IF NOT EXISTS relacionamento_titulo_receber_pedido ON korva_fin.relacionamento_titulo_receber (sequencial_pedido);

-- Payable titles and their links to an order and an outbound invoice.
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_titulo_pagar;
CREATE TABLE IF NOT EXISTS korva_fin.titulo_pagar (
  sequencial_titulo_pagar numeric PRIMARY KEY,
  codigo_empresa    numeric,
  codigo_fornecedor numeric,
  numero_titulo     varchar(60),
  data_emissao      timestamp(0) without time zone,
  data_vencimento   timestamp(0) without time zone,
  valor             numeric(15,2),
  -- ---- Payable titles: the record, its approvals, payments and payees ----
  codigo_objeto_custo           numeric,
  codigo_empenho                numeric,
  data_vencimento_original      timestamp(0) without time zone,
  multa                         numeric(15,2) DEFAULT 0,
  mora_diaria                   numeric(15,4) DEFAULT 0,
  desconto                      numeric(15,2),
  data_desconto                 timestamp(0) without time zone,
  data_baixa                    timestamp(0) without time zone,
  valor_pago                    numeric(15,2),
  usuario_baixa                 varchar(30),
  codigo_tipo_baixa             varchar(5),
  justificativa                 varchar(255),
  sequencial_especie_titulo     numeric,
  origem                        varchar(1),
  abatimento                    numeric(15,2) DEFAULT 0,
  despesas                      numeric(15,2) DEFAULT 0,
  codigo_indice                 numeric,
  numero_titulo_banco           varchar(60),
  numero_recno_dataflex         numeric,
  codigo_usuario                numeric,
  codigo_banco                  numeric,
  desconto_diario               numeric(15,2) DEFAULT 0,
  juros_multa                   numeric(15,4) DEFAULT 0,
  juros_mora                    numeric(15,4) DEFAULT 0,
  valor_juros                   numeric(15,2) DEFAULT 0,
  sequencial_nota_entrada       numeric,
  finalidade_cheque             varchar(100),
  finalidade_titulo             varchar(100),
  codigo_representante          numeric,
  observacao                    varchar(4000),
  codigo_cliente                numeric,
  pedido_cheque                 numeric(1) DEFAULT 0,
  codigo_banco_fornecedor       numeric,
  codigo_agencia_fornecedor     varchar(10),
  digito_agencia_fornecedor     varchar(2),
  conta_corrente_fornecedor     varchar(20),
  digito_conta_fornecedor       varchar(2),
  nosso_numero                  varchar(20),
  ano_nosso_numero              numeric,
  carteira                      varchar(5),
  valor_documento               numeric(15,2),
  fator_vencimento              varchar(4),
  campo_livre                   varchar(25),
  digito_codigo_barra           varchar(1),
  status_pagfor                 varchar(2),
  data_baixa_pagfor             timestamp(0) without time zone,
  modalidade_pagamento          varchar(3) DEFAULT '00',
  finalidade_doc                varchar(5),
  tipo_documento                varchar(5),
  tipo_conta                    varchar(2),
  instrucao                     varchar(40),
  valor_carteira                numeric(15,2),
  taxa_boleto                   numeric(15,2),
  usuario_aprovacao_pagto       varchar(30),
  data_aprovacao_pagto          timestamp(0) without time zone,
  situacao_aprovacao            varchar(1) DEFAULT 'N',
  id_contrato                   numeric,
  documento                     varchar(60),
  usuario_criacao               varchar(30),
  codigo_empresa_local          numeric,
  usuario_redirecionamento      varchar(30),
  data_redirecionamento         timestamp(0) without time zone,
  data_integracao               timestamp(0) without time zone,
  data_envio                    timestamp(0) without time zone,
  data_criacao                  timestamp(0) without time zone DEFAULT localtimestamp(0),
  id_integracao_contabil        numeric,
  razao_social_favorecido       varchar(100),
  tipo_pessoa_favorecido        varchar(1),
  cnpj_cpf_favorecido           varchar(20),
  excluir_fluxo_caixa           numeric(1) DEFAULT 0,
  tipo_desconto                 varchar(1),
  data_fechamento_cambio        timestamp(0) without time zone,
  valor_fechamento_cambio       numeric(15,4) DEFAULT 0,
  compra_gado_aprovada          numeric(1),
  id_boletim_ocorrencia_dev     numeric,
  id_boletim_ocorrencia_gnre    numeric,
  sequencial_tributacao_entrada numeric,
  codigo_favorecido             numeric,
  id_cte_viagem                 numeric,
  titulo_icms_frete             numeric(1) DEFAULT 0,
  pagamento_antecipado_liberado numeric(1) DEFAULT 0,
  id_adiantamento_fornecedor    numeric,
  sequencial_romaneio           numeric,
  observacao_pagfor             varchar(200),
  id_conta_corrente_entidade    numeric,
  id_contrato_cambio            numeric
);
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_relacionamento_titulo_pagar;
CREATE TABLE IF NOT EXISTS korva_fin.relacionamento_titulo_pagar (
  id_relacionamento_titulo_pagar numeric PRIMARY KEY,
  sequencial_titulo_pagar numeric REFERENCES korva_fin.titulo_pagar,
  sequencial_pedido       numeric,
  sequencial_nota_saida   numeric
);
CREATE INDEX IF NOT EXISTS relacionamento_titulo_pagar_nota ON korva_fin.relacionamento_titulo_pagar (sequencial_nota_saida);

CREATE TABLE IF NOT EXISTS korva_fin.cidade (
  codigo_cidade numeric PRIMARY KEY,
  descricao             varchar(100),
  uf                    varchar(2),
  codigo_municipio_ibge varchar(10),
  latitude  varchar(20),
  longitude varchar(20)
);
CREATE INDEX IF NOT EXISTS cidade_ibge ON korva_fin.cidade (codigo_municipio_ibge, uf);

-- A customer's occurrence history (TIPO_CONSULTA 'Z': the registry check).
CREATE SEQUENCE korva_fin.sq_ocorrencia_cliente;
CREATE TABLE korva_fin.ocorrencia_cliente (
  sequencial_ocorrencia_cliente numeric PRIMARY KEY,
  codigo_cliente                numeric NOT NULL,
  data                          timestamp(0) without time zone,
  tipo_consulta                 varchar(1),
  tipo_ocorrencia               numeric,
  historico                     varchar(4000),
  data_criacao                  timestamp(0) without time zone,
  usuario                       varchar(30),
  nome_arquivo                  varchar(200),
  arquivo                       text
);
CREATE INDEX ocorrencia_cliente_cliente ON korva_fin.ocorrencia_cliente (codigo_cliente);

-- A customer's blocks (TIPO 'B') and releases.
CREATE SEQUENCE korva_fin.sq_historico_bloqueio_cliente;
CREATE TABLE korva_fin.historico_bloqueio_cliente (
  id_historico_bloqueio numeric PRIMARY KEY,
  codigo_cliente        numeric NOT NULL,
  data                  timestamp(0) without time zone,
  motivo                varchar(200),
  tipo                  varchar(1),
  usuario               varchar(30),
  tipo_motivo           numeric
);
CREATE INDEX historico_bloqueio_cliente_cliente ON korva_fin.historico_bloqueio_cliente (codigo_cliente, data);

-- Keys to korva_fin.cidade, made after korva_fin.cliente.
ALTER TABLE korva_fin.cliente
  ADD FOREIGN KEY (codigo_cidade) REFERENCES korva_fin.cidade;

CREATE INDEX IF NOT EXISTS cliente_cgc ON korva_fin.cliente (cgc);
CREATE INDEX IF NOT EXISTS titulo_receber_cliente_aberto ON korva_fin.titulo_receber (codigo_cliente) WHERE data_baixa IS NULL;
-- ---- Promissory notes: the titles a note stands for ----
-- Settlements of receivable titles (only what the notes read).
CREATE TABLE IF NOT EXISTS korva_fin.recebimento_titulo (
  id_recebimento_titulo     numeric PRIMARY KEY,
  sequencial_titulo_receber numeric NOT NULL REFERENCES korva_fin.titulo_receber,
  valor_liquido             numeric(15,2),
  -- Receipts of a title in a bank (currency MOEDA_RECEBIMENTO, an index).
  data                          timestamp(0) without time zone,
  usuario                       varchar(30),
  data_criacao                  timestamp(0) without time zone,
  codigo_tipo_baixa             numeric,
  sequencial_movimento_bancario numeric,
  valor_bruto                   numeric(15,2),
  acrescimo1                    numeric(15,2),
  acrescimo2                    numeric(15,2),
  desconto1                     numeric(15,2),
  desconto2                     numeric(15,2),
  moeda_recebimento             numeric,
  valor_cotacao                 numeric(15,6),
  -- Receipts of titles: by bank movement and direct; both keyed by sequences,
  -- with the accounting accounts of their additions and discounts.
  conta_acrescimo1 numeric,
  conta_acrescimo2 numeric,
  conta_desconto1  numeric,
  conta_desconto2  numeric
);
-- A note's title and the settlements it replaced.
CREATE TABLE IF NOT EXISTS korva_fin.link_recebimento_nota (
  sequencial_titulo_receber numeric NOT NULL REFERENCES korva_fin.titulo_receber,
  id_recebimento_titulo     numeric NOT NULL REFERENCES korva_fin.recebimento_titulo,
  PRIMARY KEY (sequencial_titulo_receber, id_recebimento_titulo)
);
CREATE TABLE korva_fin.agencia (
  sequencial_agencia numeric PRIMARY KEY,
  codigo_banco       numeric NOT NULL REFERENCES korva_fin.banco,
  codigo_agencia     varchar(10),
  digito             varchar(2),
  nome               varchar(60)
);
CREATE INDEX agencia_banco ON korva_fin.agencia (codigo_banco);
-- Keys to korva_fin.agencia, made after korva_fin.conta_corrente.
ALTER TABLE korva_fin.conta_corrente
  ADD FOREIGN KEY (sequencial_agencia) REFERENCES korva_fin.agencia;
-- An account's own beneficiary settings for the banks that ask for them.
CREATE TABLE korva_fin.parametros_cobranca (
  sequencial_conta_corrente numeric PRIMARY KEY REFERENCES korva_fin.conta_corrente,
  codigo_operacao           varchar(20),
  codigo_cedente            varchar(20),
  digito_cedente            varchar(2)
);
-- Wallets of a bank, named by the species' CODIGO_CARTEIRA.
CREATE TABLE korva_fin.carteira (
  codigo_banco       numeric NOT NULL REFERENCES korva_fin.banco,
  codigo_carteira    varchar(5) NOT NULL,
  carteira_impressao varchar(10),
  especie_boleto     varchar(5),
  dias_protesto      numeric,
  tipo_cobranca      numeric(1),
  PRIMARY KEY (codigo_banco, codigo_carteira),
  descricao varchar(60)
);
-- A nosso número names one title of its bank and account (the counter's:
-- the correspondent ones when the title has them); '.' and blanks are titles
-- still to be numbered. A title that names no account is not held to it.
CREATE UNIQUE INDEX titulo_receber_nosso_numero
    ON korva_fin.titulo_receber (coalesce(banco_correspondente, codigo_banco),
                                 coalesce(seq_conta_correspondente, sequencial_conta_corrente), numero_titulo_banco)
 WHERE btrim(numero_titulo_banco) NOT IN ('', '.');
-- Postal codes and their city.
CREATE TABLE korva_fin.cep (
  cep           varchar(10) PRIMARY KEY,
  codigo_cidade numeric REFERENCES korva_fin.cidade,
  logradouro varchar(100),
  bairro     varchar(100)
);
-- A client's standing boleto instruction.
CREATE TABLE korva_fin.instrucao_cliente (
  codigo_cliente numeric PRIMARY KEY REFERENCES korva_fin.cliente,
  complemento    varchar(200)
);
CREATE TABLE korva_fin.instrucao_titulo (
  sequencial_instrucao_receber numeric PRIMARY KEY,
  sequencial_titulo_receber   numeric NOT NULL REFERENCES korva_fin.titulo_receber ON DELETE CASCADE,
  codigo_instrucao_cobranca   numeric NOT NULL REFERENCES korva_fin.instrucao_cobranca,
  complemento                 varchar(200),
  data                      timestamp(0) without time zone,
  usuario                   numeric,
  usuario_criacao           varchar(30) DEFAULT upper(session_user),
  observacao                varchar(1024),
  data_criacao              timestamp(0) without time zone,
  situacao_aprovacao        varchar(1),
  id_boletim_ocorrencia_dev numeric,
  sequencial_remessa        numeric,
  sequencial_retorno        numeric,
  -- A species change names the account its titles go to.
  seq_conta_corrente numeric REFERENCES korva_fin.conta_corrente (sequencial_conta_corrente)
);
CREATE INDEX instrucao_titulo_titulo ON korva_fin.instrucao_titulo (sequencial_titulo_receber);
-- NAO_ENVIAR 1: the bank does not take the instruction.
CREATE TABLE korva_fin.instrucao_banco (
  codigo_instrucao_cobranca numeric NOT NULL REFERENCES korva_fin.instrucao_cobranca,
  codigo_banco              numeric NOT NULL REFERENCES korva_fin.banco,
  nao_enviar                numeric(1),
  PRIMARY KEY (codigo_instrucao_cobranca, codigo_banco)
);
CREATE SEQUENCE korva_fin.sq_historico_homologacao;
CREATE TABLE korva_fin.historico_homologacao (
  id_historico_homologacao  numeric PRIMARY KEY,
  sequencial_conta_corrente numeric,
  id_especie_cobranca       numeric,
  tipo                      varchar(1),
  sequencial_titulo_receber numeric,
  usuario                   varchar(30),
  data                      timestamp(0) without time zone
);
-- The fields that differ from the approved key, of this session's last check.
CREATE TABLE korva_fin.divergencia_homologacao_boleto (
  sequencial_conta_corrente numeric,
  id_especie_cobranca       numeric,
  sequencial_titulo_receber numeric,
  campo_alterado            varchar(100),
  valor_antigo              varchar(4000),
  valor_novo                varchar(4000)
);
SELECT korva.torna_tabela_sessao('korva_fin.divergencia_homologacao_boleto');
-- Remarks of a title, printed on its duplicate and boleto.
CREATE TABLE IF NOT EXISTS korva_fin.titulo_receber_observacao (
  id_titulo_receber_observacao numeric PRIMARY KEY,
  sequencial_titulo_receber    numeric NOT NULL REFERENCES korva_fin.titulo_receber ON DELETE CASCADE,
  observacao1                  varchar(60),
  observacao2                  varchar(100),
  observacao3                  varchar(60),
  observacao4                  numeric(15,2)
);
CREATE INDEX IF NOT EXISTS titulo_receber_observacao_titulo
  ON korva_fin.titulo_receber_observacao (sequencial_titulo_receber);
CREATE TABLE IF NOT EXISTS korva_ger.empenho (
  codigo_empenho numeric PRIMARY KEY,
  descricao      varchar(60),
  sequencial_grupo_empenho numeric REFERENCES korva_ger.grupo_empenho,
  ativo                    numeric(1) DEFAULT 1,
  tipo_empenho_financeiro  numeric(1) DEFAULT 1,
  -- The account a commitment always posts to, whatever the cost object.
  codigo_conta_contabil numeric
);
CREATE INDEX IF NOT EXISTS relacionamento_titulo_receber_nota
  ON korva_fin.relacionamento_titulo_receber (sequencial_nota_saida);

-- korva_fin.descricao_titulo_receber(titulo): the title's number and species.
CREATE OR REPLACE FUNCTION korva_fin.descricao_titulo_receber(p_titulo numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT concat_ws(' - ', t.numero_titulo, e.descricao)::varchar
    FROM korva_fin.titulo_receber t
    LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
   WHERE t.sequencial_titulo_receber = p_titulo
$$;
-- korva_fin.descricao_representante(codigo): the agent's name.
CREATE OR REPLACE FUNCTION korva_fin.descricao_representante(p_codigo numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT r.razao_social::varchar FROM korva_fin.representante r WHERE r.codigo_representante = p_codigo
$$;
-- korva_fin.data_liquidacao(titulo): the day the title was settled, none while open.
CREATE OR REPLACE FUNCTION korva_fin.data_liquidacao(p_titulo numeric) RETURNS timestamp(0) without time zone
LANGUAGE sql STABLE AS $$
  SELECT t.data_baixa FROM korva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo
$$;

-- Every title column with the descriptions the screens show beside it.
CREATE OR REPLACE VIEW korva_fin.v_titulo_receber AS
SELECT t.*,
       ec.descricao descricao_especie_cobranca,
       korva_fin.descricao_representante(coalesce(t.codigo_representante, 0)) razao_social_representante,
       es.descricao descricao_especie_titulo,
       coalesce(t.valor, 0) - coalesce(t.valor_recebido, 0) valor_liquido
  FROM korva_fin.titulo_receber t
  LEFT JOIN korva_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca
  LEFT JOIN korva_fin.especie_titulo es ON es.sequencial_especie_titulo = t.sequencial_especie_titulo;
-- ---- Boleto generation, e-mail and web service ----
-- One row per generated boleto of a title; the newest DATA_CRIACAO is the
-- title's current boleto. ORIGEM 'A' invoicing, 'M' the financial screens.
CREATE SEQUENCE korva_fin.sq_titulo_receber_boleto;
CREATE TABLE korva_fin.titulo_receber_boleto (
  id_titulo_receber_boleto  numeric PRIMARY KEY,
  sequencial_titulo_receber numeric NOT NULL REFERENCES korva_fin.titulo_receber ON DELETE CASCADE,
  nome_arquivo              varchar(255),
  boleto_impresso           bytea,
  usuario_criacao           varchar(30),
  data_criacao              timestamp(0) without time zone,
  origem                    varchar(1),
  valor_boleto              numeric(15,2),
  linha_instrucao_1         varchar(70),
  linha_instrucao_2         varchar(70),
  linha_instrucao_3         varchar(70),
  linha_instrucao_4         varchar(70),
  linha_instrucao_5         varchar(70),
  linha_instrucao_6         varchar(70),
  linha_instrucao_7         varchar(70),
  linha_instrucao_8         varchar(70),
  mensagem_completa         text,
  justificativa             varchar(4000)
);
CREATE INDEX titulo_receber_boleto_titulo
  ON korva_fin.titulo_receber_boleto (sequencial_titulo_receber, data_criacao);
-- Credit-bureau items of a title, each with its own boleto.
CREATE TABLE korva_fin.serasa_pefin_item (
  id_serasa_pefin_item      numeric PRIMARY KEY,
  sequencial_titulo_receber numeric REFERENCES korva_fin.titulo_receber,
  data_base                 timestamp(0) without time zone,
  boleto_impresso           bytea,
  nome_arquivo              varchar(255),
  linha_digitavel           varchar(60),
  linha_instrucao_1         varchar(70),
  linha_instrucao_2         varchar(70),
  linha_instrucao_3         varchar(70),
  linha_instrucao_4         varchar(70),
  linha_instrucao_5         varchar(70),
  linha_instrucao_6         varchar(70),
  linha_instrucao_7         varchar(70),
  linha_instrucao_8         varchar(70),
  local_pagamento           varchar(70),
  id_serasa_pefin           numeric REFERENCES korva_fin.serasa_pefin,
  indicador_tipo_comunicado varchar(1),
  valor_boleto              numeric(15,2),
  -- The boleto of a credit-bureau item: its own company, dates, value and
  -- numbers, and the temporary title it is printed through while a boleto is
  -- made (cleared once it is printed).
  codigo_empresa           numeric,
  data_emissao             timestamp(0) without time zone,
  data_vencimento          timestamp(0) without time zone,
  id_especie_cobranca      numeric,
  numero_titulo            varchar(60),
  numero_titulo_banco      varchar(20),
  sequencial_titulo_gerado numeric REFERENCES korva_fin.titulo_receber ON DELETE SET NULL
);
-- Not in korva_fin.titulo_receber's CREATE TABLE: the view korva_fin.v_titulo_receber, made before, takes its columns by *.
ALTER TABLE korva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS id_integracao_plugboleto varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_remessa             varchar(2);
