
CREATE TABLE korva_fis.empresa (
  codigo_empresa  numeric PRIMARY KEY,
  razao_social    varchar(100),
  nome_fantasia   varchar(100),
  cnpj            varchar(20),
  ramo_atividade  varchar(10),
  logotipo        bytea,
  -- ---------------------------------------------------------------------------
  -- CT-e and their trips, as far as the printing of a freight's documents reads
  -- them (contract, declaration, freight letter, fuelling).
  cgc varchar(20),
  -- ---- Load-list billing ----
  codigo_pais numeric DEFAULT 55,
  cep         varchar(10),
  -- ---- Checks before invoicing ----
  -- The company's mail account for invoicing notices.
  smtp                          varchar(100),
  pop3                          numeric,
  porta                         numeric,
  mail_faturamento_saida        varchar(100),
  senha_faturamento             varchar(100),
  possui_conexao_segura_ssl     numeric(1),
  utiliza_autenticacao_servidor numeric(1),
  gravar_senha_autenticacao     numeric(1),
  id_pais numeric REFERENCES korva_fis.pais,
  sif     varchar(10),
  -- ---- Print data sets ----
  uf varchar(2),
  -- ---- Document report of the invoiced-documents list ----
  endereco  varchar(100),
  numero    varchar(10),
  bairro    varchar(60),
  cidade    varchar(60),
  fone      varchar(20),
  fax       varchar(20),
  home_page varchar(100),
  -- ---- Standard duplicate ----
  inscricao_estadual varchar(20),
  -- ---- Boleto data of a title ----
  email_financeiro varchar(100),
  estabelecimento_origem varchar(100),
  -- The issuer's data the header sends.
  tipo_pessoa       varchar(1) DEFAULT 'J',
  complemento       varchar(60),
  codigo_municipio  numeric(7),
  codigo_uf         numeric(2),
  inscricao_estadual_st varchar(20),
  inscricao_municipal varchar(20),
  cnae varchar(10),
  -- A company's currency.
  codigo_indice numeric,
  codigo_historico_recebimento numeric,
  -- IPI on the order print: only for a company it falls on.
  incide_ipi numeric(1) DEFAULT 0,
  -- What the company deducts from the PIS/COFINS bases under such an injunction (company registry, outside).
  deduz_icms_pis         numeric(1),
  deduz_icms_cofins      numeric(1),
  deduz_fecp_base_pis    numeric(1),
  deduz_fecp_base_cofins numeric(1),
  -- The ICMS relief of inbound items: the companies that grant it only for CSTs
  -- with a registered benefit, those benefits, the EFD adjustment codes by state
  -- and inbound category, and the header's SUFRAMA and public-body data.
  exige_beneficio_fiscal_icms numeric(1) DEFAULT 0,
  incidencia_trib_pis_cofins numeric(1),
  -- The cost object a company's inbound titles are charged to when they are
  -- stored as they are made (the company register writes it).
  codigo_objeto_custo numeric REFERENCES korva_ger.objeto_custo
);

-- Inconsistencies that on-line accounting found, shown after a "CTB_ONLINE"
-- error; one session's rows, emptied after every such error.
CREATE TABLE korva_fis.inconsistencia_contabilizacao (
  codigo_empresa numeric,
  data           timestamp(0) without time zone,
  chave          varchar(200),
  especie        varchar(20),
  documento      varchar(60),
  descricao_erro varchar(4000)
);
SELECT korva.torna_tabela_sessao('korva_fis.inconsistencia_contabilizacao');

CREATE INDEX empresa_cgc ON korva_fis.empresa (cgc);

CREATE TABLE korva_fis.cte (
  id_cte                   numeric PRIMARY KEY,
  codigo_empresa           numeric REFERENCES korva_fis.empresa,
  numero_documento         numeric,
  situacao                 varchar(1),
  forma_emissao            numeric(1),
  tipo_cte                 numeric(1),
  tomador_papel            numeric(1),
  remetente_id_entidade    numeric,
  expedidor_id_entidade    numeric,
  recebedor_id_entidade    numeric,
  destinatario_id_entidade numeric,
  tomador_id_entidade      numeric,
  id_cte_substituido       numeric REFERENCES korva_fis.cte,
  -- The documents' free-text observations the centre edits.
  observacoes_gerais varchar(4000),
  fechado                        numeric(1) NOT NULL DEFAULT 0,
  id_categoria_cte               numeric REFERENCES korva_fis.categoria_cte,
  emitente_id_entidade           numeric,
  id_cte_viagem_pedido           numeric,
  sequencial_nota_saida          numeric,
  especie                        varchar(5) DEFAULT 'CTe',
  modelo_documento_fiscal        varchar(2) DEFAULT '57',
  serie                          varchar(3),
  data_emissao                   timestamp(0) without time zone,
  usuario_criacao                varchar(30),
  chave_acesso                   varchar(44),
  cct                            varchar(8),
  cfop                           varchar(5),
  cfop_descricao                 varchar(100),
  forma_pagamento                numeric(1),
  tipo_impressao                 numeric(1) DEFAULT 1,
  tipo_ambiente                  numeric(1) DEFAULT 2,
  processo_emissao_cte           numeric(1) DEFAULT 0,
  processo_emissao_cte_versao    varchar(20),
  chave_acesso_referenciado      varchar(44),
  chave_acesso_complemento       varchar(44),
  fuso_horario                   varchar(6) DEFAULT '-03:00',
  modal                          varchar(2) DEFAULT '01',
  tipo_servico                   numeric(1) DEFAULT 0,
  versao_modal                   varchar(10),
  retira                         numeric(1) DEFAULT 1,
  cidade_ini_cmun                varchar(7),
  cidade_ini_xmun                varchar(60),
  cidade_ini_uf                  varchar(2),
  cidade_fim_cmun                varchar(7),
  cidade_fim_xmun                varchar(60),
  cidade_fim_uf                  varchar(2),
  emitente_cnpj                  varchar(14),
  emitente_inscricao_estadual    varchar(20),
  emitente_razao_social          varchar(100),
  emitente_nome_fantasia         varchar(100),
  emitente_logradouro            varchar(100),
  emitente_numero                varchar(10),
  emitente_complemento           varchar(60),
  emitente_bairro                varchar(60),
  emitente_cidade_codigo_ibge    varchar(7),
  emitente_cidade                varchar(60),
  emitente_cep                   varchar(8),
  emitente_uf                    varchar(2),
  emitente_uf_codigo_ibge        varchar(2),
  emitente_fone                  varchar(14),
  regime_tributario              numeric(1),
  remetente_cnpj                 varchar(14),
  remetente_cpf                  varchar(11),
  remetente_inscricao_estadual   varchar(20),
  remetente_razao_social         varchar(100),
  remetente_nome_fantasia        varchar(100),
  remetente_fone                 varchar(14),
  remetente_logradouro           varchar(100),
  remetente_numero               varchar(10),
  remetente_complemento          varchar(60),
  remetente_bairro               varchar(60),
  remetente_cidade_codigo_ibge   varchar(7),
  remetente_cidade               varchar(60),
  remetente_cep                  varchar(8),
  remetente_uf                   varchar(2),
  remetente_pais_codigo_ibge     varchar(4),
  remetente_pais                 varchar(60),
  remetente_email                varchar(200),
  remetente_razao_social_entidade varchar(100),
  rem_naocontribuinte_icms       numeric(1),
  expedidor_cnpj                 varchar(14),
  expedidor_cpf                  varchar(11),
  expedidor_inscricao_estadual   varchar(20),
  expedidor_razao_social         varchar(100),
  expedidor_fone                 varchar(14),
  expedidor_endereco             varchar(100),
  expedidor_numero               varchar(10),
  expedidor_complemento          varchar(60),
  expedidor_bairro               varchar(60),
  expedidor_cidade_codigo_ibge   varchar(7),
  expedidor_cidade               varchar(60),
  expedidor_cep                  varchar(8),
  expedidor_uf                   varchar(2),
  expedidor_pais_codigo_ibge     varchar(4),
  expedidor_pais                 varchar(60),
  exp_naocontribuinte_icms       numeric(1),
  recebedor_cnpj                 varchar(14),
  recebedor_cpf                  varchar(11),
  recebedor_inscricao_estadual   varchar(20),
  recebedor_razao_social         varchar(100),
  recebedor_fone                 varchar(14),
  recebedor_endereco             varchar(100),
  recebedor_numero               varchar(10),
  recebedor_complemento          varchar(60),
  recebedor_bairro               varchar(60),
  recebedor_cidade_codigo_ibge   varchar(7),
  recebedor_cidade               varchar(60),
  recebedor_cep                  varchar(8),
  recebedor_uf                   varchar(2),
  recebedor_pais_codigo_ibge     varchar(4),
  recebedor_pais                 varchar(60),
  rec_naocontribuinte_icms       numeric(1),
  destinatario_cnpj              varchar(14),
  destinatario_cpf               varchar(11),
  destinatario_inscri_estadual   varchar(20),
  destinatario_razao_social      varchar(100),
  destinatario_fone              varchar(14),
  destinatario_isuf              varchar(9),
  destinatario_logradouro        varchar(100),
  destinatario_numero            varchar(10),
  destinatario_complemento       varchar(60),
  destinatario_bairro            varchar(60),
  destinatario_cidade_cod_ibge   varchar(7),
  destinatario_cidade            varchar(60),
  destinatario_cep               varchar(8),
  destinatario_uf                varchar(2),
  destinatario_pais_codigo_ibge  varchar(4),
  destinatario_pais              varchar(60),
  destinatario_email             varchar(200),
  dest_naocontribuinte_icms      numeric(1),
  tomador_cnpj                   varchar(14),
  tomador_cpf                    varchar(11),
  tomador_inscricao_estadual     varchar(20),
  tomador_razao_social           varchar(100),
  tomador_nome_fantasia          varchar(100),
  tomador_telefone               varchar(14),
  tomador_logradouro             varchar(100),
  tomador_numero                 varchar(10),
  tomador_complemento            varchar(60),
  tomador_bairro                 varchar(60),
  tomador_cidade_codigo_ibge     varchar(7),
  tomador_cidade                 varchar(60),
  tomador_cep                    varchar(8),
  tomador_uf                     varchar(2),
  tomador_pais_codigo_ibge       varchar(4),
  tomador_pais                   varchar(60),
  tomador_email                  varchar(200),
  tom_naocontribuinte_icms       numeric(1),
  retirada_diferente             numeric(1) DEFAULT 0,
  retirada_cnpj                  varchar(14),
  retirada_razao_social          varchar(100),
  retirada_endereco              varchar(100),
  retirada_numero                varchar(10),
  retirada_bairro                varchar(60),
  retirada_cidade_cod_ibge       varchar(7),
  retirada_cidade                varchar(60),
  retirada_uf                    varchar(2),
  valor_prestacao_servico_total  numeric(15,2),
  valor_prest_servico_total      numeric(15,2),
  valor_prestacao_serv_receber   numeric(15,2),
  valor_total_carga              numeric(15,2),
  produto_predominante           varchar(60),
  icms_cst                       varchar(2),
  icms_base_calculo              numeric(15,2),
  icms_aliquota                  numeric(7,2),
  icms_valor                     numeric(15,2),
  icms_aliquota_reducao          numeric(7,2),
  icms_simples_nacional          numeric(1) DEFAULT 0,
  observacoes_fisco              varchar(2000),
  difa_base_calc_uf_destino      numeric(15,2),
  difa_aliquota_uf_destino       numeric(7,2),
  difa_aliquota_interestadual    numeric(7,2),
  difa_percentual_partilha       numeric(7,2),
  difa_valor_icms_uf_destino     numeric(15,2),
  difa_valor_icms_uf_inicio      numeric(15,2),
  difa_percentual_combate_pobre  numeric(7,2),
  difa_valor_combate_pobreza     numeric(15,2),
  ctesub_ch_acesso_cte_original  varchar(44),
  ctesub_tomador_icms            numeric(1),
  ctesub_chv_nfe_emitido_tomador numeric(1),
  ctesub_ch_acesso_nfe           varchar(44),
  ctesub_chv_cte_emitido_tomador numeric(1),
  ctesub_ch_acesso_cte           varchar(44),
  ctesub_inf_nfe_cte_tomador     numeric(1),
  ctesub_cnpj                    varchar(14),
  ctesub_modelo_documento        varchar(2),
  ctesub_serie                   varchar(3),
  ctesub_numero_documento        numeric,
  ctesub_valor_documento         numeric(15,2),
  ctesub_data_emissao            timestamp(0) without time zone,
  ctesub_ch_acesso_anulacao      varchar(44),
  cteanu_ch_acesso_anulada       varchar(44),
  cteanu_data_declara_nao_icms   timestamp(0) without time zone,
  mrodo_rntrc                    varchar(8),
  mrodo_data_previsao_entrega    timestamp(0) without time zone,
  mrodo_lotacao                  numeric(1),
  mrodo_motorista_nome           varchar(60),
  mrodo_cpf                      varchar(11),
  registro_ciot                  varchar(12),
  emissor_doc_anterior_papel     numeric(1),
  usuario_transmissao            varchar(30),
  contingencia_data              timestamp(0) without time zone,
  contingencia_justificativa     varchar(256),
  arquivo_cte                    text,
  arquivo_tx2                    text,
  data_autorizacao               timestamp(0) without time zone,
  numero_protocolo               varchar(20),
  xml_cancelamento               text,
  data_cancelamento              timestamp(0) without time zone,
  numero_protocolo_cancelamento  varchar(20),
  justificativa_cancelamento     varchar(256),
  usuario_cancelamento           varchar(30),
  cte_importado_terceiro         numeric(1)
);
CREATE INDEX cte_substituido ON korva_fis.cte (id_cte_substituido);

CREATE TABLE korva_fis.cte_viagem_pedido (
  id_cte_viagem_pedido numeric PRIMARY KEY,
  id_cte_viagem        numeric NOT NULL REFERENCES korva_fis.cte_viagem,
  id_cte               numeric NOT NULL REFERENCES korva_fis.cte,
  sequencial_nota_saida numeric,
  emissor_doc_anterior_papel numeric(1),
  -- What the trip order pays the subcontracted carrier.
  registro_ciot        varchar(12),
  total_subcontratacao numeric(15,2),
  valor_seguro         numeric(15,2),
  valor_pedagio        numeric(15,2),
  valor_inss           numeric(15,2),
  valor_sistsenat      numeric(15,2),
  valor_irrf           numeric(15,2)
);
CREATE INDEX cte_viagem_pedido_cte ON korva_fis.cte_viagem_pedido (id_cte);
CREATE INDEX cte_viagem_pedido_viagem ON korva_fis.cte_viagem_pedido (id_cte_viagem);

CREATE TABLE korva_fis.cte_carta_frete (
  id_cte_carta_frete        numeric PRIMARY KEY,
  id_cte                    numeric NOT NULL REFERENCES korva_fis.cte,
  subcontratado_id_entidade numeric,
  sequencial_carta_frete numeric,
  adiantamento     numeric(15,2),
  outros_descontos numeric(15,2)
);
CREATE INDEX cte_carta_frete_cte ON korva_fis.cte_carta_frete (id_cte);

CREATE TABLE korva_fis.cte_viagem_abastecimento (
  id_cte_viagem_abastecimento numeric PRIMARY KEY,
  id_cte_viagem               numeric NOT NULL REFERENCES korva_fis.cte_viagem,
  -- ---- Fuelling orders of a trip ----
  codigo_ordem               numeric,
  fornecedor_id_entidade     numeric,
  placa                      varchar(7),
  completar_tanque           numeric(1) DEFAULT 0,
  quantidade                 numeric(10,2),
  combustivel                varchar(40),
  gerente                    varchar(60),
  data_cancelamento          timestamp(0) without time zone,
  usuario_cancelamento       varchar(30),
  sequencial_nota_entrada    numeric
);
CREATE INDEX cte_viagem_abastecimento_viagem ON korva_fis.cte_viagem_abastecimento (id_cte_viagem);

-- Whether an invoicing date is open: SITUACAO 'P' not yet opened, 'A' open,
-- 'F' closed.
CREATE SEQUENCE korva_fis.sq_controle_data_faturamento;
CREATE TABLE korva_fis.controle_data_faturamento (
  id_controle_data_faturamento numeric PRIMARY KEY,
  codigo_empresa               numeric NOT NULL REFERENCES korva_fis.empresa,
  data_faturamento             timestamp(0) without time zone NOT NULL,
  usuario_abertura             varchar(30),
  data_abertura                timestamp(0) without time zone,
  usuario_fechamento           varchar(30),
  data_fechamento              timestamp(0) without time zone,
  situacao                     varchar(1) NOT NULL DEFAULT 'P',
  UNIQUE (codigo_empresa, data_faturamento)
);

-- Cargo manifests (MDF-e) of load lists: stand-in with the columns the
-- invoicing screen reads.
CREATE TABLE IF NOT EXISTS korva_fis.mdfe (
  id_mdfe numeric PRIMARY KEY,
  sequencial_romaneio numeric,
  codigo_empresa      numeric,
  situacao_mdfe       varchar(1),
  numero_mdfe         numeric,
  serie               varchar(3),
  modelo              varchar(2),
  chave_acesso        varchar(44),
  forma_emissao       numeric(1),
  data_emissao        timestamp(0) without time zone,
  emitente            varchar(100),
  valor_total         numeric(15,2),
  peso_total          numeric(15,3),
  ciot                varchar(20),
  produto_predominante varchar(120),
  ncm                 varchar(10),
  placa_veiculo1      varchar(10),
  renavam_veiculo1    varchar(20),
  proprietario_veiculo1 varchar(100),
  veiculo1              varchar(100),
  veiculo2              varchar(100),
  placa_veiculo2        varchar(10),
  renavam_veiculo2      varchar(20),
  proprietario_veiculo2 varchar(100),
  veiculo3              varchar(100),
  placa_veiculo3        varchar(10),
  renavam_veiculo3      varchar(20),
  proprietario_veiculo3 varchar(100),
  veiculo4              varchar(100),
  placa_veiculo4        varchar(10),
  renavam_veiculo4      varchar(20),
  proprietario_veiculo4 varchar(100)
);
CREATE INDEX IF NOT EXISTS mdfe_romaneio ON korva_fis.mdfe (sequencial_romaneio);
CREATE OR REPLACE VIEW korva_fis.v_mdfe AS SELECT * FROM korva_fis.mdfe;

CREATE INDEX IF NOT EXISTS cte_viagem_pedido_nota ON korva_fis.cte_viagem_pedido (sequencial_nota_saida);

-- ---- Invoicing run ----
CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_mdfe;

-- Tax lines of an outbound invoice: tax 1 ICMS (form 1 own, 2 substitution), 2 IPI.
CREATE TABLE IF NOT EXISTS korva_fis.tributacao_saida (
  id_tributacao_saida      numeric PRIMARY KEY,
  sequencial_nota_saida    numeric NOT NULL,
  codigo_tipo_imposto      numeric NOT NULL,
  codigo_tipo_tributacao   numeric NOT NULL,
  codigo_natureza_operacao numeric,
  base_calculo             numeric(15,2),
  aliquota                 numeric(7,2),
  imposto_debitado         numeric(15,2),
  observacoes              varchar(400)
);
CREATE INDEX IF NOT EXISTS tributacao_saida_nota ON korva_fis.tributacao_saida (sequencial_nota_saida);

-- The companies each user may work for; users see only their own rows,
-- through korva.empresas_permitidas.
CREATE TABLE IF NOT EXISTS korva.usuario_empresa (
  usuario        varchar(30) NOT NULL,
  codigo_empresa numeric NOT NULL REFERENCES korva_fis.empresa,
  PRIMARY KEY (usuario, codigo_empresa)
);
CREATE OR REPLACE VIEW korva.empresas_permitidas AS
  SELECT codigo_empresa FROM korva.usuario_empresa WHERE usuario = upper(session_user);
-- ---- Tolls and freight payment of a load list ----
-- What the load list's CT-e and manifest declare about the trip: toll vouchers
-- and the electronic payment of the freight (components and term installments).
CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_romaneio_vale_pedagio;
CREATE TABLE IF NOT EXISTS korva_fis.romaneio_vale_pedagio (
  id_romaneio_vale_pedagio numeric PRIMARY KEY,
  sequencial_romaneio      numeric NOT NULL,
  fornecedor_cnpj          varchar(20),
  num_comprovante          varchar(20),
  responsavel_cnpj         varchar(20),
  valor                    numeric(15,2),
  tipo                     varchar(2),
  combinacao_veicular      varchar(2)
);
CREATE INDEX IF NOT EXISTS romaneio_vale_pedagio_romaneio ON korva_fis.romaneio_vale_pedagio (sequencial_romaneio);
CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_romaneio_pagamento_frete;
CREATE TABLE IF NOT EXISTS korva_fis.romaneio_pagamento_frete (
  id_romaneio_pagamento_frete    numeric PRIMARY KEY,
  sequencial_romaneio            numeric NOT NULL,
  id_responsavel_pagamento       numeric,
  tipo_pagamento                 numeric(1),
  valor_total_frete              numeric(15,2),
  cnpj_epef                      varchar(20),
  codigo_banco                   numeric,
  agencia                        varchar(10),
  digito_agencia                 varchar(2),
  chave_pix                      varchar(60),
  valor_contrato                 numeric(15,2),
  valor_adiantamento             numeric(15,2),
  transporte_alto_desempenho     numeric(1),
  permite_antecipar_adiantamento numeric(1),
  antecipacao_parcela            varchar(1)
);
CREATE INDEX IF NOT EXISTS romaneio_pagamento_frete_romaneio ON korva_fis.romaneio_pagamento_frete (sequencial_romaneio);
CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_rom_componentes_pag_frete;
CREATE TABLE IF NOT EXISTS korva_fis.rom_componentes_pag_frete (
  id_rom_componentes_pag_frete numeric PRIMARY KEY,
  id_romaneio_pagamento_frete  numeric NOT NULL REFERENCES korva_fis.romaneio_pagamento_frete,
  tipo_componente              varchar(2),
  valor_componente             numeric(15,2),
  descricao                    varchar(60)
);
CREATE INDEX IF NOT EXISTS rom_componentes_pag_frete_pagamento
  ON korva_fis.rom_componentes_pag_frete (id_romaneio_pagamento_frete);
CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_romaneio_pagamento_prazo;
CREATE TABLE IF NOT EXISTS korva_fis.romaneio_pagamento_prazo (
  id_romaneio_pagamento_prazo numeric PRIMARY KEY,
  id_romaneio_pagamento_frete numeric NOT NULL REFERENCES korva_fis.romaneio_pagamento_frete,
  data_vencimento             timestamp(0) without time zone,
  valor_parcela               numeric(15,2)
);
CREATE INDEX IF NOT EXISTS romaneio_pagamento_prazo_pagamento
  ON korva_fis.romaneio_pagamento_prazo (id_romaneio_pagamento_frete);
-- The code lists of the manifest's layout.
CREATE OR REPLACE VIEW korva_fis.v_tipo_vale_pedagio (codigo, descricao) AS
  VALUES ('01'::varchar, 'TAG'::varchar), ('02', 'Cupom'), ('03', 'Cartão');
CREATE OR REPLACE VIEW korva_fis.v_combinacao_veicular (codigo, descricao) AS
  VALUES ('02'::varchar, 'Veículo Comercial 2 eixos'::varchar), ('04', 'Veículo Comercial 3 eixos'),
         ('06', 'Veículo Comercial 4 eixos'), ('07', 'Veículo Comercial 5 eixos'), ('08', 'Veículo Comercial 6 eixos'),
         ('10', 'Veículo Comercial 7 eixos'), ('11', 'Veículo Comercial 8 eixos'), ('12', 'Veículo Comercial 9 eixos'),
         ('13', 'Veículo Comercial 10 eixos'), ('14', 'Veículo Comercial Acima de 10 eixos');
CREATE OR REPLACE VIEW korva_fis.v_tipo_pagamento_frete (codigo, descricao) AS
  VALUES (0::numeric, 'Pagamento a Vista'::varchar), (1, 'Pagamento a Prazo');
CREATE OR REPLACE VIEW korva_fis.v_tipo_componente_frete (codigo, descricao) AS
  VALUES ('01'::varchar, 'Vale Pedágio'::varchar), ('02', 'Impostos, taxas e contribuições'),
         ('03', 'Despesas (bancárias, meios de pagamento, outras)'), ('04', 'Frete'), ('99', 'Outros');
