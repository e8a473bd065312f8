--
-- PostgreSQL database dump
--



SET statement_timeout = 0;
SET lock_timeout = 0;
SET idle_in_transaction_session_timeout = 0;
SET client_encoding = 'UTF8';
SET standard_conforming_strings = on;
SELECT pg_catalog.set_config('search_path', '', false);
SET check_function_bodies = false;
SET xmloption = content;
SET client_min_messages = warning;
SET row_security = off;


-- Data for Name: acerto; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, data_acerto, valor_adiantamento) FROM stdin;
1500	1500	3	\N	\N
\.

-- Data for Name: acerto_forma_pagamento; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, sequencial_titulo_pagar) FROM stdin;
\.

-- Data for Name: acerto_incentivo_precoce; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.acerto_incentivo_precoce (id_nota_fiscal, numero_mapa_incentivo) FROM stdin;
\.

-- Data for Name: acerto_lote; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.acerto_lote (id_acerto, id_lote_abate) FROM stdin;
1500	1500
\.

-- Data for Name: acerto_nota_fiscal; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, sequencial_nota_entrada) FROM stdin;
1500	1500	1500
\.

-- Data for Name: adiantamento_fornecedor; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, valor_adiantamento, data_criacao, sequencial_titulo_pagar) FROM stdin;
\.

-- Data for Name: adiantamento_resarcimento; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.adiantamento_resarcimento (id_adiantamento_resarcimento, id_adiantamento_fornecedor, sequencial_titulo_receber) FROM stdin;
\.

-- Data for Name: adiantamento_viagem; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.adiantamento_viagem (id_adiantamento_viagem, sequencial_titulo_pagar) FROM stdin;
\.

-- Data for Name: agencia; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito, nome) FROM stdin;
1	237	1234	5	Agência Centro
9801	1	3064	1	Agência Frigorífico
9802	341	0745	\N	Agência Centro
\.

-- Data for Name: agronomo; Type: TABLE DATA; Schema: korva_agr; Owner: korva_owner
COPY korva_agr.agronomo (id_agronomo, nome, cpf, crea, visto, endereco, bairro, cidade, uf) FROM stdin;
1	Ana Agrônoma	123.456.789-09	CREA-GO 5555/D	V-77	Rua das Sementes, 10	Centro	Rio Verde	GO
\.

-- Data for Name: agronomo_art; Type: TABLE DATA; Schema: korva_agr; Owner: korva_owner
COPY korva_agr.agronomo_art (id_agronomo_art, id_agronomo, numero, encerrado) FROM stdin;
1	1	1020304050	0
\.

-- Data for Name: alcada; Type: TABLE DATA; Schema: korva_ger; Owner: korva_owner
COPY korva_ger.alcada (id_alcada, id_tipo_alcada) FROM stdin;
\.

-- Data for Name: alcada_hierarquia; Type: TABLE DATA; Schema: korva_ger; Owner: korva_owner
COPY korva_ger.alcada_hierarquia (id_alcada_hierarquia, id_alcada, codigo_funcionario, tipo) FROM stdin;
\.

-- Data for Name: almoxarifado; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, ativo, id_entidade_relacionada) FROM stdin;
40	4	Câmaras frias	1	\N
45	45	Câmara Cortes	1	\N
93	3	Almoxarifado Geral	1	\N
96501	3	Câmara de laticínios	1	\N
96502	3	Depósito seco	1	\N
97101	56	Expedição Multi CT-e	1	\N
\.

-- Data for Name: anexo_cliente; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.anexo_cliente (id_anexo_cliente, codigo_cliente, observacao) FROM stdin;
\.

-- Data for Name: aprovacao_divergencia_workflow; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.aprovacao_divergencia_workflow (id_aprovacao_diverg_workflow, sequencial_nota_entrada, data, usuario, situacao, justificativa) FROM stdin;
\.

-- Data for Name: apuracao_icms; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial, data_final, data_fechamento) FROM stdin;
98401	3	2026-10-28	2026-11-17	2026-11-22
\.

-- Data for Name: apuracao_pis_cofins; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.apuracao_pis_cofins (id_apuracao_pis_cofins, codigo_empresa, data_inicial, data_final, data_fechamento) FROM stdin;
98401	3	2026-10-28	2026-11-17	\N
\.

-- Data for Name: armazem_exportacao; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.armazem_exportacao (id_armazem_exportacao, nome, id_entidade, id_layout_integracao_ret_fat) FROM stdin;
\.

-- Data for Name: arquivo_faturamento; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.arquivo_faturamento (id_arquivo_faturamento, descricao, comando) FROM stdin;
\.

-- Data for Name: arquivo_texto_nfe; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.arquivo_texto_nfe (sequencial_nota_saida, nfe, data_criacao, usuario_criacao) FROM stdin;
\.

-- Data for Name: arquivo_texto_nfe_entrada; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.arquivo_texto_nfe_entrada (sequencial_nota_entrada, nfe, data_criacao, usuario_criacao) FROM stdin;
\.

-- Data for Name: auto_texto; Type: TABLE DATA; Schema: korva; Owner: korva_owner
COPY korva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) FROM stdin;
9901	7	Arquivo de expedição do pedido <NUMERO_PEDIDO>	Segue em anexo o arquivo de expedição do pedido <NUMERO_PEDIDO>.
9902	8	Carga <placa_veiculo> - romaneio <sequencial_romaneio>	<razao_social_empresa> informa a <razao_social_transportadora> as notas autorizadas da carga:\r\n\r\n<lista_dados_notas>
9951	1	Boleto - <EMPRESA_RAZAO_SOCIAL>	Prezado cliente <CLIENTE_RAZAO_SOCIAL>,\r\nsegue em anexo o boleto <LISTA_ANEXO>, com vencimento em <TITULO_DATA_VENCIMENTO>.
\.

-- Data for Name: banco; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.banco (codigo_banco, nome, sequencial_conta_corrente, numero_documento_boleto, local_pagamento, tipo_numeracao_boleto, numero_boleto, codigo_empresa_banco, digito_empresa_banco, observacao_boleto, procedure_imprime_boleto, html_boleto_cobrebemx, banco_correspondente, leiaute_pagfor, remessa_pagamento_eletronico, home_page, retorno_pagamento_eletronico, codigo_ispb, versao_leiaute_arquivo_pagfor, densidade_gravacao_pagfor, numero_inicial_remessa_pagfor, quantidade_linhas, largura, digito_impressora_cheque, quantidade_cheques, linha_valor, coluna_valor, linha_extenso1, coluna_extenso1, linha_extenso2, coluna_extenso2, linha_nominal, coluna_nominal, linha_data, coluna_data, linha_ano, coluna_ano, ano_quantidade_casas, linha_vencimento, coluna_vencimento, descricao_vencimento, impressao_oitavos, coluna_valor_cheque2, coluna_extenso1_cheque2, coluna_extenso2_cheque2, coluna_nominal_cheque2, coluna_data_cheque2, coluna_ano_cheque2, coluna_valor_cheque3, coluna_extenso1_cheque3, coluna_extenso2_cheque3, coluna_nominal_cheque3, coluna_data_cheque3, coluna_ano_cheque3) FROM stdin;
1	BANCO DO BRASIL	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	CNAB 240	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
104	CAIXA ECONÔMICA FEDERAL	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
237	BRADESCO	1	\N	\N	C	0	\N	\N	\N	ex_imprime_boletos_nota_saida_bradesco	\N	0	CNAB 240	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
33	SANTANDER	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	CNAB 240	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
341	ITAÚ UNIBANCO	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	CNAB 240	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
356	BANCO REAL	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	CNAB 240	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
399	HSBC	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	CNAB 240	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
409	UNIBANCO	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	CNAB 240	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
41	BANRISUL	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	CNAB 240	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
422	SAFRA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	CNAB 240	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
637	SOFISA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	CNAB 240	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
745	CITIBANK	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	CNAB 240	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
756	SICOOB	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	CNAB 240	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
\.

-- Data for Name: banco_produto_financeiro; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.banco_produto_financeiro (id_banco_produto_financeiro, id_produto_financeiro, codigo_banco) FROM stdin;
901	901	237
\.

-- Data for Name: bandeira_cartao; Type: TABLE DATA; Schema: korva_nfe; Owner: korva_owner
COPY korva_nfe.bandeira_cartao (descricao, codigo) FROM stdin;
ALELO	10
AMEREICAN EXPRESS	03
AURA	08
BANES CARD	11
CABAL	09
CALCARD	12
CREDZ	13
DINERS CLUB	05
DISCOVER	14
ELO	06
GOODCARD	15
GREENCARD	16
HIPER	17
HIPERCARD	07
JCB	18
MAIS	19
MASTERCARD	02
MAXVAN	20
POLICARD	21
REDECOMPRAS	22
SODEXO	23
SOROCRED	04
TICKET	27
VALECARD	24
VEROCHEQUE	25
VISA	01
VR	26
\.

-- Data for Name: base_credito_cfop; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito) FROM stdin;
1101	2
1102	1
2101	2
2102	1
2102	2
3102	2
\.

-- Data for Name: base_credito_pis_cofins; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.base_credito_pis_cofins (codigo_credito, descricao) FROM stdin;
1	Aquisição de bens para revenda
2	Aquisição de bens utilizados como insumo
\.

-- Data for Name: bem; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.bem (id_bem, codigo_bem, descricao, sequencial_item_entrada, codigo_objeto_custo, codigo_empresa, complemento, id_categoria, id_marca_bem, id_modelo_bem, numero_serie, valor_aquisicao, valor_base_depreciacao, vida_util, taxa_depreciacao, valor_depreciacao_acumulada, id_local, responsavel, observacao_local, valor_base_ciap, credita_pis, aliquota_pis, credita_cofins, aliquota_cofins, numero_parcela_ciap, valor_original_ciap, id_agregado, data_aquisicao, data_baixa) FROM stdin;
9301	930001	CALDEIRA A VAPOR ATA 2000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9302	930002	SERRA DE CARCAÇA JARVIS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9303	930003	EMPILHADEIRA HYSTER H50	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
\.

-- Data for Name: boletim_ocorrencia_dev; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, opcao_devolucao, sequencial_nota_entrada, sequencial_nota_saida, voucher_utilizado, operacao, codigo_motivo_devolucao_venda, observacao, usuario, data, codigo_empresa, refaturamento, tipo_refaturamento, uf_placa, placa_veiculo, placa_carreta, placa_carreta2, numero_lacre, sequencial_transportadora, codigo_veiculo, pendente_refaturamento, situacao, codigo_cliente, gera_recepcao_fisica, nota_entrada) FROM stdin;
91341	91341	\N	\N	\N	0	I	\N	\N	\N	2026-12-14 00:00:00	3	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	91341	1	0
91342	91342	\N	\N	\N	0	P	\N	\N	\N	2026-12-15 00:00:00	3	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	91342	0	0
96501	96501	\N	\N	\N	0	P	\N	\N	\N	2026-12-14 00:00:00	3	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	96501	1	0
97701	97601	\N	\N	\N	0	D	97501	Caixas avariadas na descarga	DEMO	2026-12-16 00:00:00	1	1	T	MS	MTZ4B21	MTZ4B22	\N	LC-977011	1	\N	1	\N	\N	0	0
9971	8501	C	9971	8501	0	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	0	0
99981	5981	\N	\N	\N	0	R	97504	Doca fechada na primeira entrega	DEMO	2026-12-15 00:00:00	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	0	0
\.

-- Data for Name: boletim_ocorrencia_dev_item; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev, sequencial_pedido, sequencial_produto, sequencial_item_pedido, quantidade, peso, valor_unitario, codigo_unidade_medida, cliente_destino_refaturamento) FROM stdin;
913411	91341	\N	1	\N	12.000	120.000	18.5000	KG	\N
913412	91341	\N	2	\N	6.000	0.000	4.2500	UN	\N
913421	91342	\N	1	\N	4.000	40.000	18.5000	KG	\N
96501	96501	96501	\N	\N	5.000	\N	\N	\N	\N
97701	97701	97601	601	97601	4.000	8.000	54.0000	KG	\N
97702	97701	97601	602	97602	4.000	20.000	40.0000	UN	97601
97703	97701	97601	97601	97603	1.000	2.750	100.0000	KG	\N
\.

-- Data for Name: boletim_pedido_refaturado; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.boletim_pedido_refaturado (sequencial_pedido, id_boletim_ocorrencia_dev, sequencial_item_pedido, id_boletim_pedido_refaturado, sequencial_romaneio) FROM stdin;
\.

-- Data for Name: bordero; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.bordero (sequencial_bordero, sequencial_conta_corrente, codigo_empresa_coligada, codigo_factoring, id_produto_financeiro, codigo_empresa, codigo_carteira, taxa, data, custo_registro, codigo_representante, valor_bruto, valor_juros, valor_tarifa, recompra, outras_taxas, valor_liquido) FROM stdin;
1	1	\N	\N	\N	1	09	1.5000	2026-12-09 00:00:00	12.00	\N	64800.00	972.00	25.00	0.00	0.00	63803.00
\.

-- Data for Name: cache_cadastro; Type: TABLE DATA; Schema: korva; Owner: korva_owner
COPY korva.cache_cadastro (cnpj, uf, xml, data) FROM stdin;
\.

-- Data for Name: calculo_frete; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.calculo_frete (id_calculo_frete, descricao, quantidade_entrega, valor_entrega) FROM stdin;
65	Tabela Pantanal	3	50000.00
\.

-- Data for Name: camara; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.camara (id_camara, codigo_camara, descricao, codigo_almoxarifado, nao_disponivel_venda) FROM stdin;
401	C1	Câmara 1	40	0
402	SEP	Separação	40	0
4501	C1	Câmara 1	45	0
\.

-- Data for Name: campanha_fifo; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.campanha_fifo (id_campanha_fifo, descricao, sequencial_produto, preco, data_inicial, data_final, codigo_empresa, id_faixa_fifo, data_vigencia_inicial, data_vigencia_final) FROM stdin;
1	Giro de estoque - Alcatra	602	28.0000	2026-12-10 00:00:00	2026-12-24 00:00:00	4	\N	2026-12-10 00:00:00	2026-12-24 00:00:00
\.

-- Data for Name: campanha_fifo_item; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.campanha_fifo_item (id_campanha_fifo, sequencial_produto) FROM stdin;
1	602
\.

-- Data for Name: campanha_fifo_representante; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.campanha_fifo_representante (id_campanha_fifo, codigo_representante) FROM stdin;
1	10
\.

-- Data for Name: campanha_fifo_tabela_preco; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.campanha_fifo_tabela_preco (id_campanha_fifo, sequencial_tabela_preco) FROM stdin;
1	901
\.

-- Data for Name: cancelamento_baixa_receber; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.cancelamento_baixa_receber (id_cancelamento_baixa, sequencial_titulo_receber, data_cancelamento, usuario, data_baixa, valor) FROM stdin;
\.

-- Data for Name: carcaca_pesagem; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.carcaca_pesagem (id_carcaca_pesagem, peso1, peso2) FROM stdin;
116501	128.600	127.900
116502	131.200	130.400
\.

-- Data for Name: carteira; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.carteira (codigo_banco, codigo_carteira, carteira_impressao, especie_boleto, dias_protesto, tipo_cobranca, descricao) FROM stdin;
237	09	09	DM	\N	\N	Cobrança simples
\.

-- Data for Name: categoria; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.categoria (id_categoria, descricao, calcular_depreciacao, taxa_depreciacao) FROM stdin;
9431	MÁQUINAS E EQUIPAMENTOS	1	10.0000
9432	MÓVEIS E UTENSÍLIOS	1	0.0000
9433	TERRENOS	0	0.0000
\.

-- Data for Name: categoria_ajustes_efd; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.categoria_ajustes_efd (id_categoria_ajustes_efd, uf, finalidade, sequencial_categoria_entrada, codigo_ajuste, id_historico_icms) FROM stdin;
96201	MS	ID	9301	MS10000001	\N
\.

-- Data for Name: categoria_cte; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.categoria_cte (id_categoria_cte, descricao, documento_manual, documento_emitido_fora_sistema) FROM stdin;
1	NORMAL	0	0
2	MANUAL	1	0
3	EMITIDO FORA DO SISTEMA	0	1
\.

-- Data for Name: categoria_entrada_usuario; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.categoria_entrada_usuario (sequencial_categoria, usuario) FROM stdin;
9302	DEMO
\.

-- Data for Name: categoria_nota_entrada; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, atualiza_estoque_entrada, tipo_movimentacao_cancelamento, id_modelo_documento_efd, imprime_nota, solicitar_boletim_ocorrencia, id_layout_nota_fiscal, frete, devolucao, obrigatorio_titulo_pagar, livro_fiscal, contabilizar, utiliza_permissao_usuario, estoque, credita_icms, credita_ipi, credita_diferencial_aliquota, importacao, nota_transferencia_icms, utiliza_quantidade_caixa, ressarcimento_st, objeto_custo_item_nota_entrada, exige_os_mnt_aplicacao_direta, informar_qtde_aux_mov_estoque, ativa, exige_ordem_compra_animais, nota_complemento, solicita_numero_recepcao, imprime_nota_devolucao, validar_emissao_ordem_compra, possui_recepcao_fisica, obrigatorio_ordem_compra, valida_comissao, valida_comissao_compra, valida_fechamento_frete_compra, efd_registroc100, exige_ordem_abastecimento, contrato_despesa, realizar_apontamento_ret_rem, nfe_estorno, servicos, conta_debito, incluir_esc_pis_cofins, informar_equipamento_item, utiliza_invoice, registro_88_grf, portaria_cat108_2013, relacionar_documentos, credito_icms_ativo_permanente, possui_recepcao_material, credito_ciap, nfe_produtor_rural, tipo_frete, id_modalidade_transporte, permitir_digitacao_manual, sequencial_especie_titulo, permite_relacionar_romaneio, controle_patrimonial, operacao_controle_patrimonial, possui_regime_especial, utiliza_despesa_viagem, empenho_frete, objeto_custo_frete, tipo_os_aplicacao_direta) FROM stdin;
91341	Despesas de exportação	S	\N	1	0	0	\N	0	0	0	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	0	\N	\N	0	0	0	0	1	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
91342	Aluguel de armazém	S	\N	1	0	0	\N	0	0	0	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	1	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
91343	Comissão de compra	S	\N	1	0	0	\N	0	0	0	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	0	\N	\N	\N	\N	1	\N	\N	\N	0	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
91344	Devolução com boletim	S	\N	1	0	1	\N	0	1	0	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	0	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
9301	Compra de matéria-prima	S	\N	55	0	0	\N	0	0	1	1	0	0	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
9302	Compra de gado para abate	S	\N	55	0	0	\N	0	0	1	1	0	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
9303	Despesas da diretoria	S	\N	55	0	0	\N	0	0	0	0	0	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
9304	Devolução de venda	S	\N	55	0	0	\N	0	1	0	1	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
9305	Devolução emitida pela empresa	N	\N	55	1	0	\N	0	1	0	1	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	0	0	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
9306	Complemento de devolução	N	\N	1	0	0	\N	0	1	0	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	1	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
9307	Compra com recepção	S	\N	1	0	0	\N	0	0	0	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	0	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
9308	Compra antiga (inativa)	N	\N	1	0	0	\N	0	0	0	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
9309	Frete sobre compras	S	\N	1	0	0	\N	1	0	0	1	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	1	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
9310	Compra de insumos	S	\N	1	0	0	\N	0	0	0	1	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	1	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
9311	Frete sobre compras	S	\N	57	0	0	\N	1	0	0	1	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	0	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
9312	Crédito de ICMS do ativo	S	\N	1	0	0	\N	0	0	0	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	0	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	1	0	0	0	0	1	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
9313	Compra de gado com ordem	S	\N	55	0	0	\N	0	0	0	1	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	1	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
9314	Compra com documentos relacionados	S	\N	55	0	0	\N	0	0	0	1	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	0	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	1	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
9331	Frete com parcelas do transportador	S	\N	1	0	0	\N	1	0	1	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	96	0	\N	\N	\N	\N	\N	\N	\N
9341	Manutenção de equipamentos	S	\N	\N	0	0	\N	0	0	0	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	1	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
9342	Frete de compra	S	\N	\N	0	0	\N	1	0	0	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
9351	Frete sobre vendas	S	\N	1	0	0	\N	1	0	0	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	1	0	0	0	0	\N	\N	1	\N	0	\N	\N	\N	\N	\N	\N	\N
9352	Compra com notas relacionadas	S	\N	1	0	0	\N	0	0	0	1	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	1	0	0	0	0	\N	\N	1	\N	0	\N	\N	\N	\N	\N	\N	\N
9361	Compra conferida com a ordem	S	\N	1	0	0	\N	0	0	0	1	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
9371	Uso e consumo	S	\N	55	0	0	\N	0	0	0	1	0	0	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N
9372	Importação de insumos	S	\N	55	0	0	\N	0	0	0	1	0	0	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N
9373	Aquisição de ativo imobilizado	S	\N	55	0	0	\N	0	0	0	1	0	0	1	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	1	A	\N	\N	\N	\N	\N
9374	Serviços tomados com retenção	S	\N	55	0	0	\N	0	0	0	1	0	0	1	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N
9375	Transferência de ativo imobilizado	S	\N	55	0	0	\N	0	0	0	1	0	0	1	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	1	T	\N	\N	\N	\N	\N
9381	Complemento de preço	S	\N	55	0	0	\N	0	0	0	1	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
9461	Compra de laticínios	S	\N	\N	1	0	\N	0	0	0	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
96300	Compra de insumos	S	\N	55	0	0	\N	0	0	0	1	0	0	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
96401	Manutenção - aplicação direta	S	\N	55	0	0	\N	0	0	0	1	0	0	0	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
96501	Devolução de laticínios	S	\N	\N	1	1	\N	0	1	0	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
96502	Compra de gado em pé	S	\N	\N	1	0	\N	0	0	0	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
96503	Despesa de contrato	S	\N	\N	1	0	\N	0	0	0	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
96601	Frete de compra de laticínios	S	\N	\N	1	0	\N	1	0	0	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
96801	Compra de insumos	S	\N	1	0	0	\N	0	0	0	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
9691	Compra de gado e insumos	S	\N	\N	1	0	\N	0	0	0	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
97101	Frete Multi CT-e	S	\N	\N	1	0	\N	0	0	0	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
98501	Compra de gado com ordem	S	\N	1	0	0	\N	0	0	0	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
98502	Combustível com ordem de abastecimento	S	\N	1	0	0	\N	0	0	0	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	0	0	0	0	0	0	0	0	0	0	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N
\.

-- Data for Name: categoria_pedido; Type: TABLE DATA; Schema: korva_pdv; Owner: korva_owner
COPY korva_pdv.categoria_pedido (sequencial_categoria_pedido, descricao, utiliza_intermediador, cnpj_intermediador, identificacao_perfil) FROM stdin;
1	Balcão	0	\N	\N
\.

-- Data for Name: categoria_pedido; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.categoria_pedido (sequencial_categoria_pedido, ativa, descricao, gera_doc_sem_validade_fiscal, obriga_conferencia_pesagem, codigo_objeto_custo, codigo_modelo_documento, especie, serie, consulta_sit_cliente_sefaz, operacao, destaca_icms, calcula_frete, categoria_serosa, calcula_icms_sobre_frete, valida_suframa, venda_orgao_publico, vencimento_nota, tolerancia, bloqueio_por_limite, necessita_aprovacao, sub_operacao, venda_exportacao_indireta, frete_valor_fixo, venda_exportacao_lote, cnpj_intermediador, identificacao_perfil, tipo_exportacao, informar_qtde_aux_mov_estoque, utiliza_cota_estoque, registro_70, id_layout_nota_fiscal, permissao_empresa, categoria_default, faturamento_produto_falta, gerar_nota_remessa, utiliza_numeracao_nf_reservada, retorno_benef_terceiro, gera_consistencia_entrada, remessa_armazenagem) FROM stdin;
1	1	Venda	0	0	\N	\N	NFE	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	1580	0	0	0	0	0	0	0	0
30	1	Venda NF-e	0	0	\N	55	NFE	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	\N	0	0	0	0	0	0	0	0
41	1	Venda Exportação Indireta	0	0	\N	\N	NFE	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	EXP	1	\N	\N	\N	\N	\N	0	0	0	\N	0	0	0	0	0	0	0	0
42	1	Venda Conta e Ordem	0	0	\N	\N	NFE	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	1580	0	0	0	1	0	0	0	0
46	1	Venda a Prazo Controlada	0	0	\N	\N	NFE	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	1580	0	0	0	0	0	0	0	0
66	1	Exportação formação de lote	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	0	0	0	\N	0	0	0	0	0	0	0	0
8610	1	Venda com Consulta Sefaz	0	0	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	\N	0	0	0	0	0	0	0	0
97	1	Venda a orgao publico	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	\N	0	0	0	0	0	0	0	0
97501	1	Bonificação	0	0	\N	\N	\N	\N	\N	B	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	\N	0	0	0	0	0	0	0	0
979	1	Venda ao varejo	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	\N	0	0	0	0	0	0	0	0
991	1	Venda Romaneio	0	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	\N	0	0	0	0	0	0	0	0
992	1	Bonificação Romaneio	0	0	2.01	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	\N	0	0	0	0	0	0	0	0
\.

-- Data for Name: categoria_pedido_cliente; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.categoria_pedido_cliente (sequencial_categoria_pedido, codigo_cliente, "DEFAULT") FROM stdin;
8610	86105	1
8610	86106	1
\.

-- Data for Name: categoria_pedido_empresa; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.categoria_pedido_empresa (sequencial_categoria_pedido, codigo_empresa) FROM stdin;
\.

-- Data for Name: categoria_pedido_representante; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante, "DEFAULT") FROM stdin;
1	10	1
1	30	0
1	97601	0
30	10	0
41	10	0
42	10	0
46	10	0
66	10	0
97501	10	0
\.

-- Data for Name: categoria_pesagem; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.categoria_pesagem (id_categoria_pesagem, confere_faturamento) FROM stdin;
6601	1
\.

-- Data for Name: cep; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.cep (cep, codigo_cidade, logradouro, bairro) FROM stdin;
01305-000	3550308	Centro	\N
01305000	3550308	Rua Augusta	\N
01310-100	3550308	Centro	\N
13010-100	3550308	Centro	\N
13999-999	\N	Sem cidade	\N
69005-010	1302603	Avenida Eduardo Ribeiro	\N
74043011	5002704	Centro	\N
74110090	5002704	Centro	\N
75900-000	5002704	Centro	\N
75900000	5218805	Centro	\N
79002-000	5002704	Centro	\N
79002000	5002704	Avenida Afonso Pena	\N
79800-001	5002704	Centro	\N
79800000	5003702	Avenida Marcelino Pires	\N
79804970	5003702	Rodovia MS-156	\N
79950-000	5005707	\N	\N
\.

-- Data for Name: chamada_master; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.chamada_master (rotina, argumento) FROM stdin;
\.

-- Data for Name: cheque_pre; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.cheque_pre (sequencial_cheque_pre, codigo_empresa, codigo_cliente, numero_cheque, vencimento, valor, data_baixa, codigo_banco, sequencial_agencia, numero_conta, codigo_empresa_local, tipo_pessoa, codigo_agencia, vencimento_original, portador, sequencial_especie_titulo, codigo_empenho, numero_cobranca, codigo_barra, sequencial_conta_corrente, data, codigo_representante, sequencial_cobranca, codigo_tipo_baixa, cpf, data_devolucao, acrescimo, desconto) FROM stdin;
\.

-- Data for Name: cidade; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge, latitude, longitude) FROM stdin;
1302603	MANAUS	AM	1302603	\N	\N
3509502	CAMPINAS	SP	3509502	\N	\N
3550308	SAO PAULO	SP	3550308	\N	\N
5002704	CAMPO GRANDE	MS	5002704	\N	\N
5003702	DOURADOS	MS	5003702	\N	\N
5005707	NAVIRAI	MS	5005707	-23.0618	-54.1990
5103403	CUIABA	MT	5103403	\N	\N
5218805	RIO VERDE	GO	5218805	\N	\N
9321	Aquidauana	MS	\N	\N	\N
\.

-- Data for Name: classe_tabela; Type: TABLE DATA; Schema: korva; Owner: korva_owner
COPY korva.classe_tabela (tabela, classe, coluna_empresa, coluna_estado, estados_fechados, documento, chave_documento, coluna_documento, excecao) FROM stdin;
korva.auto_texto	R	\N	\N	\N	\N	\N	\N	\N
korva.cache_cadastro	R	\N	\N	\N	\N	\N	\N	\N
korva.classe_tabela	R	\N	\N	\N	\N	\N	\N	\N
korva.clausula_in	S	\N	\N	\N	\N	\N	\N	\N
korva.coluna_marcada	R	\N	\N	\N	\N	\N	\N	\N
korva.config_korva	R	\N	\N	\N	\N	\N	\N	\N
korva.grupo_documento_pasta	R	\N	\N	\N	\N	\N	\N	\N
korva.grupo_documento_usuario	R	\N	\N	\N	\N	\N	\N	\N
korva.korva_session	S	\N	\N	\N	\N	\N	\N	\N
korva.log_korva	H	\N	\N	\N	\N	\N	\N	pendente: korva_user grava direto (INSERT); falta a rotina do dono que carimbe o relógio e session_user
korva.modelo_documento	R	\N	\N	\N	\N	\N	\N	\N
korva.modelo_documento_parametro	R	\N	\N	\N	\N	\N	\N	\N
korva.modelo_documento_query	R	\N	\N	\N	\N	\N	\N	\N
korva.notificacao	F	\N	\N	\N	\N	\N	\N	pendente: korva_user grava direto (INSERT); falta a rotina do dono que carimbe o relógio e session_user
korva.notificacao_anexo	F	\N	\N	\N	\N	\N	\N	pendente: korva_user grava direto (INSERT); falta a rotina do dono que carimbe o relógio e session_user
korva.parameters	R	\N	\N	\N	\N	\N	\N	\N
korva.preferencia_usuario	R	\N	\N	\N	\N	\N	\N	\N
korva.processo_notificacao	R	\N	\N	\N	\N	\N	\N	\N
korva.rotina_definidor	R	\N	\N	\N	\N	\N	\N	\N
korva.sessao_conexao	H	\N	\N	\N	\N	\N	\N	\N
korva.tabela_sessao	R	\N	\N	\N	\N	\N	\N	\N
korva.unidade	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva.usuario_empresa	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva.usuario_preferencias	R	\N	\N	\N	\N	\N	\N	\N
korva_acad.curso	R	\N	\N	\N	\N	\N	\N	\N
korva_acad.matricula	R	\N	\N	\N	\N	\N	\N	\N
korva_acad.pessoa	R	\N	\N	\N	\N	\N	\N	\N
korva_acad.serie	R	\N	\N	\N	\N	\N	\N	\N
korva_agr.agronomo	R	\N	\N	\N	\N	\N	\N	\N
korva_agr.agronomo_art	R	\N	\N	\N	\N	\N	\N	\N
korva_agr.cultura	R	\N	\N	\N	\N	\N	\N	\N
korva_agr.emissao_receituario	R	\N	\N	\N	\N	\N	\N	\N
korva_agr.forma_aplicacao	R	\N	\N	\N	\N	\N	\N	\N
korva_agr.praga	R	\N	\N	\N	\N	\N	\N	\N
korva_agr.propriedade_rural	R	\N	\N	\N	\N	\N	\N	\N
korva_agr.receituario	R	\N	\N	\N	\N	\N	\N	\N
korva_coop.propriedade_rural	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.adiantamento_fornecedor	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.adiantamento_resarcimento	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.agencia	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.anexo_cliente	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.banco	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.banco_produto_financeiro	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.bordero	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_fin.cancelamento_baixa_receber	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.carteira	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.cep	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.cheque_pre	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_fin.cidade	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.cliente	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.cliente_representante	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.cliente_tabela_preco	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.codigo_pagamento_banco	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.comentario_titulo_receber	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.condicao_situacao	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.config_boleto	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.conta_corrente	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_fin.conta_corrente_agente	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.conta_corrente_entidade	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.conta_corrente_especie	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.contrato	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.contrato_cambio	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.conversao_receber	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_fin.conversao_titulo_pagar	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_fin.custo_titulo_pagar	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.divergencia_homologacao_boleto	S	\N	\N	\N	\N	\N	\N	\N
korva_fin.especie_cobranca	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.especie_cobranca_cliente	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.especie_cobranca_repres	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.especie_comissao	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.especie_movimento	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.especie_titulo	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.especie_titulo_usuario	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.estorno_pagamento	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.estorno_pagamento_titulo	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.factoring	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.feriado_empresa	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_fin.historico_bancario	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.historico_bloqueio_cliente	H	\N	\N	\N	\N	\N	\N	pendente: korva_user grava direto (INSERT); falta a rotina do dono que carimbe o relógio e session_user
korva_fin.historico_cancelamento_liquida	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.historico_cancelamento_pagfor	H	\N	\N	\N	\N	\N	\N	\N
korva_fin.historico_conciliacao_extrato	H	\N	\N	\N	\N	\N	\N	pendente: korva_user grava direto (DELETE, INSERT, UPDATE); falta a rotina do dono que carimbe o relógio e session_user
korva_fin.historico_homologacao	H	\N	\N	\N	\N	\N	\N	pendente: korva_user grava direto (INSERT); falta a rotina do dono que carimbe o relógio e session_user
korva_fin.historico_ocorrencia	H	\N	\N	\N	\N	\N	\N	pendente: korva_user grava direto (DELETE, INSERT); falta a rotina do dono que carimbe o relógio e session_user
korva_fin.homologacao_boleto	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.indice	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.indice_valor	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.instrucao_banco	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.instrucao_cliente	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.instrucao_cobranca	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.instrucao_cobranca_usuario	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.instrucao_titulo	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.item_conversao_pagar	L	\N	\N	\N	korva_fin.titulo_pagar	\N	\N	pendente: as telas fecham, reabrem e cancelam por escrita direta; faltam as rotinas do dono
korva_fin.item_conversao_receber	L	\N	\N	\N	korva_fin.titulo_receber	\N	\N	pendente: as telas fecham, reabrem e cancelam por escrita direta; faltam as rotinas do dono
korva_fin.item_pagamento_eletronico	L	\N	\N	\N	korva_fin.titulo_pagar	\N	\N	pendente: as telas fecham, reabrem e cancelam por escrita direta; faltam as rotinas do dono
korva_fin.liberacao_vencimento_pagar	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.limite_solicitacao	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.link_recebimento_cheque	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.link_recebimento_nota	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.local_entrega	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.motivo_devolucao	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.movimento_bancario	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_fin.movimento_cheque_pre	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.movimento_contrato_cambio	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.ocorrencia_cliente	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.ocorrencia_logistica	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.ocorrencia_pagar	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.ocorrencia_pagar_usuario	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.pagamento_eletronico	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.pagamento_fatura	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.pagamento_tit_com_adiantamento	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.pagamento_titulo	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.parametro_local_cobranca	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.parametros	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_fin.parametros_cobranca	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.parametros_empenho	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.produto_financeiro	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.recebimento_fatura	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.recebimento_titulo	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.recebimento_titulo_cheque	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.regiao_especie_cobranca	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.regiao_representante	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.regiao_usuario	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.regiao_venda	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.relacionamento_titulo_pagar	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.relacionamento_titulo_receber	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.remessa	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.representante	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.retorno	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.serasa_pefin	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.serasa_pefin_item	L	\N	\N	\N	korva_fin.titulo_receber	\N	\N	pendente: as telas fecham, reabrem e cancelam por escrita direta; faltam as rotinas do dono
korva_fin.serasa_pefin_item_documento	L	\N	\N	\N	korva_fin.titulo_receber	\N	\N	pendente: as telas fecham, reabrem e cancelam por escrita direta; faltam as rotinas do dono
korva_fin.situacao_cliente	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.temp_transacao_titulo_pagar	S	\N	\N	\N	\N	\N	\N	\N
korva_fin.tipo_analise_credito	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.tipo_baixa	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.tipo_baixa_conta_corrente	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.tipo_baixa_especie_cobranca	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.tipo_baixa_usuario	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.tipo_cliente	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.tipo_codbar	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.tipo_comissao	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.tipo_contrato	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.titulo_conta_corrente_agente	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_fin.titulo_pagar	D	\N	\N	\N	\N	\N	\N	pendente: as telas fecham, reabrem e cancelam por escrita direta; faltam as rotinas do dono
korva_fin.titulo_pagar_anexos	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.titulo_pagar_aprovacao	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.titulo_pagar_modalidade	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_fin.titulo_receber	D	\N	\N	\N	\N	\N	\N	pendente: as telas fecham, reabrem e cancelam por escrita direta; faltam as rotinas do dono
korva_fin.titulo_receber_anexo	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.titulo_receber_boleto	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.titulo_receber_observacao	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.transacao_baixas_efetuadas	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.transacao_pagar_efetuada	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.transacao_tipo_baixa	R	\N	\N	\N	\N	\N	\N	\N
korva_fin.venda_pdv	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.apuracao_icms	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.apuracao_pis_cofins	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.base_credito_cfop	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.base_credito_pis_cofins	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.bem	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_fis.categoria	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.categoria_cte	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.classificacao_fiscal	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.comprovante_retencao_iva	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.conta_contabil	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_fis.conta_contabil_objeto_custo	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.controle_data_faturamento	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_fis.controle_timbrado	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.cte	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_fis.cte_carga	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.cte_carta_frete	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.cte_carta_frete_emissao	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.cte_complemento	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.cte_complemento_componente	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.cte_componente_transporte	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.cte_desfaturamento	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.cte_docanterior	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.cte_documento	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.cte_inutilizacao	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_fis.cte_motorista	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.cte_pedido	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.cte_seguro	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.cte_servico_componente	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.cte_titulo_receber	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.cte_vale_pedagio	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.cte_veiculo	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.cte_viagem	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.cte_viagem_abastecimento	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.cte_viagem_despesa	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.cte_viagem_pedido	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.cte_viagem_pedido_seguro	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.empresa	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_fis.empresa_beneficio_icms	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.filial	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_fis.historico	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.inconsistencia_contabilizacao	S	\N	\N	\N	\N	\N	\N	\N
korva_fis.layout_nota_fiscal	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.local	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.localizacao_bem	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.marca_bem	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.mde_consultaretorno	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_fis.mde_xmlnfe	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.mdfe	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_fis.mdfe_ciot	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.mdfe_componentes_pag_frete	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.mdfe_contratante	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.mdfe_documento	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.mdfe_lacre	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.mdfe_local_carregamento	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.mdfe_motorista	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.mdfe_pagamento_frete	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.mdfe_pagamento_prazo	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.mdfe_seguro	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.mdfe_seguro_averbacao	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.mdfe_uf_percurso	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.mdfe_vale_pedagio	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.modalidade_frete_nfe	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.modelo_bem	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.modelo_documento_efd	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.pais	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.pais_tipo_imposto	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.parametro_contabil	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.parametro_imp_ent_icms	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.parametro_imp_ent_ipi	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.parametro_imp_ent_piscofins	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.parametro_livros	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_fis.parametro_retencao_iva	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_fis.parametros_usuario_2via	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.reinf_processo	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_fis.reinf_processo_suspensao	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.relacionamento_retencao_iva	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.rom_componentes_pag_frete	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.romaneio_pagamento_frete	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.romaneio_pagamento_prazo	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.romaneio_vale_pedagio	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.seguradora	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.situacao_tributaria	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.situacao_tributaria_ipi	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.situacao_tributaria_pis_cofins	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.tipo_credito_cfop	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.tipo_credito_pis_cofins	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.tipo_imposto	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.tipo_imposto_categoria_entrada	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.tipo_imposto_ret_permitido	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.tipo_imposto_titulo	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.tipo_item_efd	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.tipo_retencao_irrf	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.tributacao_saida	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.v_grupo_tensao	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.v_tipo_ligacao	R	\N	\N	\N	\N	\N	\N	\N
korva_fis.viagem_pedido_docanterior	R	\N	\N	\N	\N	\N	\N	\N
korva_fro.equipamento	R	\N	\N	\N	\N	\N	\N	\N
korva_fro.marca	R	\N	\N	\N	\N	\N	\N	\N
korva_fro.modelo	R	\N	\N	\N	\N	\N	\N	\N
korva_fro.ordem_servico	R	\N	\N	\N	\N	\N	\N	\N
korva_fro.parametro_empresa	R	\N	\N	\N	\N	\N	\N	\N
korva_fro.proprietario	R	\N	\N	\N	\N	\N	\N	\N
korva_fro.tipo_frota	R	\N	\N	\N	\N	\N	\N	\N
korva_ger.alcada	R	\N	\N	\N	\N	\N	\N	\N
korva_ger.alcada_hierarquia	R	\N	\N	\N	\N	\N	\N	\N
korva_ger.empenho	R	\N	\N	\N	\N	\N	\N	\N
korva_ger.empenho_conta	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_ger.grupo_empenho	R	\N	\N	\N	\N	\N	\N	\N
korva_ger.grupo_workflow	R	\N	\N	\N	\N	\N	\N	\N
korva_ger.objeto_custo	R	\N	\N	\N	\N	\N	\N	\N
korva_ger.objeto_custo_funcionario	R	\N	\N	\N	\N	\N	\N	\N
korva_ger.pagamento_fatura_wf	R	\N	\N	\N	\N	\N	\N	\N
korva_ger.recebimento_fatura_wf	R	\N	\N	\N	\N	\N	\N	\N
korva_ger.tabela_rateio	R	\N	\N	\N	\N	\N	\N	\N
korva_ger.tabela_rateio_item	R	\N	\N	\N	\N	\N	\N	\N
korva_ger.tipo_alcada	R	\N	\N	\N	\N	\N	\N	\N
korva_man.objeto_industria	R	\N	\N	\N	\N	\N	\N	\N
korva_man.ordem_servico	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.almoxarifado	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.aprovacao_divergencia_workflow	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.arquivo_texto_nfe	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.arquivo_texto_nfe_entrada	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.camara	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.categoria_ajustes_efd	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.categoria_entrada_usuario	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.categoria_nota_entrada	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.condicao_pagamento_compra	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.conta_corrente_estoque	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.conta_corrente_estoque_ajuste	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.conversao_unidade	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.cotacao_compra	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.cotacao_compra_fornecedor	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.custo_medio_saldo	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_mat.depara_natureza_operacao	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.depara_situacao_tributaria	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.depara_situacao_tributaria_ipi	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.depara_st_pis_cofins	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.divergencia_xml	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_mat.divergencias_sefaz	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.ean_homologado	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.endereco_almoxarifado	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.entrada_nota_devolucao	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.entrada_transferencia	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.estado	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.estoque	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.familia	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.forma_pagamento	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.fornecedor	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.frete_nota_entrada	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.grupo	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.grupo_conta_contabil	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_mat.grupo_material	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.grupo_objeto_empenho	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.historico_bloqueio_material	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.historico_nota_equipamento	H	\N	\N	\N	\N	\N	\N	pendente: korva_user grava direto (DELETE, INSERT, UPDATE); falta a rotina do dono que carimbe o relógio e session_user
korva_mat.integracao_api	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.integracao_log	H	\N	\N	\N	\N	\N	\N	pendente: korva_user grava direto (INSERT, UPDATE); falta a rotina do dono que carimbe o relógio e session_user
korva_mat.integracao_recurso	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_mat.inutilizacao_nfe	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_mat.item_compra	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.item_compra_custo	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.item_compra_grade	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.item_entrada	L	\N	situacao	F,C	korva_mat.nota_entrada	\N	\N	pendente: as telas fecham, reabrem e cancelam por escrita direta; faltam as rotinas do dono
korva_mat.item_entrada_adicao	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.item_entrada_bem	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.item_entrada_bem_ciap	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.item_entrada_composto	L	\N	situacao	F,C	korva_mat.nota_entrada	\N	\N	pendente: as telas fecham, reabrem e cancelam por escrita direta; faltam as rotinas do dono
korva_mat.item_entrada_grade	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.item_entrada_processo	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.item_nota_exportacao	L	\N	situacao	F,C	korva_mat.nota_entrada	\N	\N	pendente: as telas fecham, reabrem e cancelam por escrita direta; faltam as rotinas do dono
korva_mat.item_nota_saida	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.item_nota_servico	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.item_saida_produto	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.item_saida_produto_lote	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.lote_validade	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.lote_validade_transferencia	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.material	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.material_fornecedor	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.modalidade_transporte	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.natureza_operacao	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.nota_devolucao	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.nota_entrada	D	\N	situacao	F,C	\N	\N	\N	pendente: as telas fecham, reabrem e cancelam por escrita direta; faltam as rotinas do dono
korva_mat.nota_entrada_anexos	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.nota_entrada_custo	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.nota_entrada_divergencia	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.nota_entrada_documentos	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.nota_entrada_invoice	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.nota_entrada_ocorr_item	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.nota_entrada_ocorrencia	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.nota_entrada_ordem_compra_gado	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.nota_entrada_parametros	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_mat.nota_saida	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_mat.nota_saida_canhoto	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.nota_saida_desconto	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.nota_saida_sequencia	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_mat.numero_cte	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_mat.numero_nota_fiscal	H	\N	\N	\N	\N	\N	\N	\N
korva_mat.objeto_custo_item_entrada	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.observacao_imposto	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.ocorrencias_compras	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.ordem_compra	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_mat.ordem_compra_entregue	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.pagamento_compra	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.parametro_import_xml_cte	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.parametro_materiais	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.parametro_materiais_usuario_cp	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.processo_compra	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.produto_gtin	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.solicitacao_compra	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.tributacao_entrada	L	\N	situacao	F,C	korva_mat.nota_entrada	\N	\N	pendente: as telas fecham, reabrem e cancelam por escrita direta; faltam as rotinas do dono
korva_mat.unidade_medida	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.usuario_alcada	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.usuario_alcada_especial	R	\N	\N	\N	\N	\N	\N	\N
korva_mat.vencimentos_nota	L	\N	\N	\N	korva_fin.titulo_pagar	\N	\N	pendente: as telas fecham, reabrem e cancelam por escrita direta; faltam as rotinas do dono
korva_nfe.bandeira_cartao	R	\N	\N	\N	\N	\N	\N	\N
korva_nfe.comercio_exterior	R	\N	\N	\N	\N	\N	\N	\N
korva_nfe.historico_manifesto	H	\N	\N	\N	\N	\N	\N	\N
korva_nfe.item_nota	R	\N	\N	\N	\N	\N	\N	\N
korva_nfe.item_nota_fiscal	R	\N	\N	\N	\N	\N	\N	\N
korva_nfe.item_nota_fiscal_adicao	R	\N	\N	\N	\N	\N	\N	\N
korva_nfe.item_nota_fiscal_exportacao	R	\N	\N	\N	\N	\N	\N	\N
korva_nfe.nota_fiscal	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_nfe.nota_fiscal_autoriza_xml	R	\N	\N	\N	\N	\N	\N	\N
korva_nfe.nota_fiscal_cancelamento	R	\N	\N	\N	\N	\N	\N	\N
korva_nfe.nota_fiscal_devolucao	R	\N	\N	\N	\N	\N	\N	\N
korva_nfe.nota_fiscal_duplicata	R	\N	\N	\N	\N	\N	\N	\N
korva_nfe.nota_fiscal_referencia	R	\N	\N	\N	\N	\N	\N	\N
korva_nfe.parametros	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_pcp.contrato	R	\N	\N	\N	\N	\N	\N	\N
korva_pcp.familia	R	\N	\N	\N	\N	\N	\N	\N
korva_pcp.inventario	R	\N	\N	\N	\N	\N	\N	\N
korva_pcp.inventario_produto	R	\N	\N	\N	\N	\N	\N	\N
korva_pcp.item_tabela_pcp	R	\N	\N	\N	\N	\N	\N	\N
korva_pcp.lote_entrada	R	\N	\N	\N	\N	\N	\N	\N
korva_pcp.ordem_producao	R	\N	\N	\N	\N	\N	\N	\N
korva_pcp.ordem_transferencia	R	\N	\N	\N	\N	\N	\N	\N
korva_pcp.pallet	R	\N	\N	\N	\N	\N	\N	\N
korva_pcp.parametro_balanca	R	\N	\N	\N	\N	\N	\N	\N
korva_pcp.parametros	R	\N	\N	\N	\N	\N	\N	\N
korva_pcp.quarteio	R	\N	\N	\N	\N	\N	\N	\N
korva_pcp.sigsif_apuracao_abate	R	\N	\N	\N	\N	\N	\N	\N
korva_pcp.sigsif_apuracao_abate_lote	R	\N	\N	\N	\N	\N	\N	\N
korva_pcp.tabela_pcp	R	\N	\N	\N	\N	\N	\N	\N
korva_pdv.categoria_pedido	R	\N	\N	\N	\N	\N	\N	\N
korva_pdv.classificacao_fiscal	R	\N	\N	\N	\N	\N	\N	\N
korva_pdv.cliente	R	\N	\N	\N	\N	\N	\N	\N
korva_pdv.cupom	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_pdv.cupom_item	R	\N	\N	\N	\N	\N	\N	\N
korva_pdv.cupom_recebimento	R	\N	\N	\N	\N	\N	\N	\N
korva_pdv.empresa	R	\N	\N	\N	\N	\N	\N	\N
korva_pdv.entidade	R	\N	\N	\N	\N	\N	\N	\N
korva_pdv.fechamento	R	\N	\N	\N	\N	\N	\N	\N
korva_pdv.forma_pagamento	R	\N	\N	\N	\N	\N	\N	\N
korva_pdv.modelo_documento_efd	R	\N	\N	\N	\N	\N	\N	\N
korva_pdv.natureza_operacao	R	\N	\N	\N	\N	\N	\N	\N
korva_pdv.nota_tecnica_vigencia	R	\N	\N	\N	\N	\N	\N	\N
korva_pdv.operadora_cartao	R	\N	\N	\N	\N	\N	\N	\N
korva_pdv.parametro_empresa	R	\N	\N	\N	\N	\N	\N	\N
korva_pdv.parametros	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_pdv.parametros_venda	R	\N	\N	\N	\N	\N	\N	\N
korva_pdv.pdv	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_pdv.pdv_log_tipo_emissao	H	\N	\N	\N	\N	\N	\N	pendente: korva_user grava direto (INSERT); falta a rotina do dono que carimbe o relógio e session_user
korva_pdv.produto	R	\N	\N	\N	\N	\N	\N	\N
korva_pdv.propriedade_rural	R	\N	\N	\N	\N	\N	\N	\N
korva_pdv.tef_operacao	R	\N	\N	\N	\N	\N	\N	\N
korva_pec.acerto	R	\N	\N	\N	\N	\N	\N	\N
korva_pec.acerto_forma_pagamento	R	\N	\N	\N	\N	\N	\N	\N
korva_pec.acerto_incentivo_precoce	R	\N	\N	\N	\N	\N	\N	\N
korva_pec.acerto_lote	R	\N	\N	\N	\N	\N	\N	\N
korva_pec.acerto_nota_fiscal	R	\N	\N	\N	\N	\N	\N	\N
korva_pec.carcaca_pesagem	R	\N	\N	\N	\N	\N	\N	\N
korva_pec.categoria_pesagem	R	\N	\N	\N	\N	\N	\N	\N
korva_pec.destino_abate	R	\N	\N	\N	\N	\N	\N	\N
korva_pec.especie_gado	R	\N	\N	\N	\N	\N	\N	\N
korva_pec.frete_ctrc	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_pec.frete_ctrc_nota	R	\N	\N	\N	\N	\N	\N	\N
korva_pec.grupo_especie	R	\N	\N	\N	\N	\N	\N	\N
korva_pec.gta	R	\N	\N	\N	\N	\N	\N	\N
korva_pec.item_manifesto_carga	R	\N	\N	\N	\N	\N	\N	\N
korva_pec.item_recebimento_gado	R	\N	\N	\N	\N	\N	\N	\N
korva_pec.lote_abate	R	\N	\N	\N	\N	\N	\N	\N
korva_pec.manifesto_carga	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_pec.natureza_carga	R	\N	\N	\N	\N	\N	\N	\N
korva_pec.nota_fiscal_produtor	R	\N	\N	\N	\N	\N	\N	\N
korva_pec.ordem_compra_gado	R	\N	\N	\N	\N	\N	\N	\N
korva_pec.ordem_compra_guia_rec_icms	R	\N	\N	\N	\N	\N	\N	\N
korva_pec.parametros	R	\N	\N	\N	\N	\N	\N	\N
korva_pec.pecuarista	R	\N	\N	\N	\N	\N	\N	\N
korva_pec.pesagem	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_pec.pesagem_desossa	R	\N	\N	\N	\N	\N	\N	\N
korva_pec.preco_frete	R	\N	\N	\N	\N	\N	\N	\N
korva_pec.propriedade_rural	R	\N	\N	\N	\N	\N	\N	\N
korva_pec.qualidade_carcaca	R	\N	\N	\N	\N	\N	\N	\N
korva_pec.recebimento_gado	R	\N	\N	\N	\N	\N	\N	\N
korva_pec.registro_abate	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_rh.funcionario	R	\N	\N	\N	\N	\N	\N	\N
korva_rh.funcionario_subordinado	R	\N	\N	\N	\N	\N	\N	\N
korva_rh.parametro_pagamento_inss	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.adiantamento_viagem	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.armazem_exportacao	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.arquivo_faturamento	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.boletim_ocorrencia_dev	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_ven.boletim_ocorrencia_dev_item	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.boletim_pedido_refaturado	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.calculo_frete	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.campanha_fifo	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.campanha_fifo_item	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.campanha_fifo_representante	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.campanha_fifo_tabela_preco	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.categoria_pedido	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.categoria_pedido_cliente	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.categoria_pedido_empresa	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_ven.categoria_pedido_representante	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.chamada_master	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.composicao	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.condicao_desconto	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.condicao_pagamento	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.confirmacao_inclusao_romaneio	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_ven.consistencia_item_recepcao	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.conta_corrente_entidade	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.conta_corrente_produto	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.container	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.container_produto	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.controle_etiqueta	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.controle_icmsst_retido	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.controle_pedido_entregas	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.criterio_expedicao	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.devolucao_cliente	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.devolucao_cliente_item	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.devolucao_cliente_item_lote	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.devolucao_cliente_nota	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.devolucao_pedido	D	\N	\N	\N	\N	\N	\N	pendente: as telas fecham, reabrem e cancelam por escrita direta; faltam as rotinas do dono
korva_ven.devolucao_pedido_instrucao	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.devolucao_pedido_pagar	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.devolucao_pedido_produto	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.devolucao_pedido_refaturado	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.disponibilidade_equipe_venda	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.disponibilidade_produto	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.disponibilidade_regiao	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.disponibilidade_venda	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.distribuicao_marchant	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.distribuicao_marchant_item	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.distribuicao_pedido	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.documentos_transportadora	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_ven.embalagem	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.entidade	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.entidade_email	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.envio_arquivo_faturamento	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.equipe_venda	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.equipe_venda_membro	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.equipe_venda_usuario	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.faixa_liberacao_preco	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.faixa_liberacao_preco_user	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.grupo_icms	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.grupo_produto	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.historico_limite_credito_rpl	H	\N	\N	\N	\N	\N	\N	pendente: korva_user grava direto (INSERT); falta a rotina do dono que carimbe o relógio e session_user
korva_ven.historico_transacao_cartao	H	\N	\N	\N	\N	\N	\N	\N
korva_ven.incoterms	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.invoice	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.item_distribuicao_pedido	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.item_grupo_icms	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.item_pedido	L	\N	\N	\N	korva_ven.pedido	\N	\N	pendente: as telas fecham, reabrem e cancelam por escrita direta; faltam as rotinas do dono
korva_ven.item_pedido_container	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.item_pedido_exportacao	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.item_pedido_log	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.item_pedido_lote	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.item_preco	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.item_recepcao_produto	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.item_reduvizo	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.item_reserva_caixa	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.item_reserva_pallet	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.item_romaneio	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.item_setup_entidade	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.layout_arquivo_exp_rec	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.layout_exp_rec_campos	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.layout_imp_campo	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.layout_imp_registro	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.liberacao_preco	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_ven.liberacao_preco_produto	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.linha	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.linha_representante	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.lote_devolucao	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.lote_separacao_ocorrencia	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.motivo_autorizacao_pagamento	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.motivo_cancelamento	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.motivo_devolucao_venda	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.natureza_operacao_frete	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.navio	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.ocorrencia_pedido	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_ven.ocorrencia_tabela_preco	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.ordem_venda	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.ordem_venda_item	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.parametro_equipamento	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.parametro_exportacao	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.parametros	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_ven.parametros_excecao_agente_can	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.parametros_monitoramento	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_ven.parametros_safe_trace	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_ven.parametros_usuario_cobranca	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_ven.parcela_condicao	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.pedido	D	\N	\N	\N	\N	\N	\N	pendente: as telas fecham, reabrem e cancelam por escrita direta; faltam as rotinas do dono
korva_ven.pedido_distribuicao_rede	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.pedido_integracao	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.pedido_transacao_cartao	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.permissao_analise_credito	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.porto	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.preco_frete_destino_frota	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.preco_frete_destino_item	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.preco_frete_faixa_kg	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.preco_frete_faixa_km	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.produto	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.produto_ean	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.recepcao_produto	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_ven.reduvizo_complementar	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.relacionamento_entidade	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.retorno_roteirizador	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_ven.retorno_roteirizador_inconsis	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_ven.retorno_roteirizador_pedido	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_ven.romaneio	D	\N	\N	\N	\N	\N	\N	pendente: as telas fecham, reabrem e cancelam por escrita direta; faltam as rotinas do dono
korva_ven.romaneio_certificado	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.romaneio_divergencia	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.romaneio_reduvizo	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.safetrace	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.safetrace_pedido	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.secao_comercial	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.secao_comercial_cliente	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.setor_entrega	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.setor_ocorrencia_devolucao	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.setup_entidade	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.supplier_pay_solicitacao	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.tabela_preco	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.tabela_preco_condicao	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.tabela_preco_representante	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.temp_remessa_armazenagem	S	\N	\N	\N	\N	\N	\N	\N
korva_ven.tipo_conservacao	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.tipo_entidade	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.tipo_faturamento	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.tipo_operacao_transp	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.tipo_tabela	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.transp_parametros_parcelas	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.transp_parametros_regras	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.transportadora	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.transportadora_frete_venda	E	\N	\N	\N	\N	\N	\N	pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas
korva_ven.usuario_forma_expedicao	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.v_propriedade_rural	R	\N	\N	\N	\N	\N	\N	\N
korva_ven.viagem_transportadora	R	\N	\N	\N	\N	\N	\N	\N
\.

-- Data for Name: classificacao_fiscal; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm, descricao, aliquota_ipi, forma_calculo_difal, possui_excecao_regra_difal, credito_presumido_pis_cofins) FROM stdin;
3001	\N	0201.30.00	Carnes desossadas de bovino, frescas ou refrigeradas	\N	\N	\N	\N
5790	A	02013000	Carnes desossadas de bovino, frescas ou refrigeradas	0.00	\N	\N	\N
6601	\N	02013000	Carnes desossadas de bovino, frescas ou refrigeradas	\N	\N	\N	\N
7501	\N	3808.93.24	\N	\N	\N	\N	\N
8201	A	02013000	Carnes desossadas de bovino, frescas ou refrigeradas	\N	\N	\N	\N
8202	B	02062900	Miudezas comestiveis de bovino, congeladas	\N	\N	\N	\N
96201	\N	19053100	Biscoitos e bolachas	\N	\N	\N	\N
96301	\N	25010020	Sal a granel	\N	\N	\N	\N
96302	\N	39202019	Filmes de polipropileno	\N	\N	\N	\N
9781	02062	0206.22.00	Fígados de bovino, congelados	\N	\N	\N	\N
\.

-- Data for Name: classificacao_fiscal; Type: TABLE DATA; Schema: korva_pdv; Owner: korva_owner
COPY korva_pdv.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, codigo_cest) FROM stdin;
1	0201.30.00	\N
2	1601.00.00	17.077.00
\.

-- Data for Name: clausula_in; Type: TABLE DATA; Schema: korva; Owner: korva_owner
COPY korva.clausula_in (chave, numero, data, caracter, sessao) FROM stdin;
\.

-- Data for Name: cliente; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.cliente (codigo_cliente, id_entidade, razao_social, endereco, numero, bairro, cidade, uf, id_arquivo_faturamento, cgc, inscricao_estadual, tipo_pessoa, nome_fantazia, sequencial_modelo_rotulo, sequencial_regiao_venda, sequencial_tipo_cliente, e_mail, fone, fax, cep, endereco_cobranca, numero_cobranca, bairro_cobranca, cidade_cobranca, uf_cobranca, cep_cobranca, caixa_postal, e_mail_cobranca, fone_cobranca, fax_cobranca, caixa_postal_cobranca, cgc_matriz, codigo_conta_contabil, suframa, data_validade_suframa, limite_credito, ponto_referencia, codigo_cidade, regime_ricms_decreto_49113, id_situacao_cliente, tipo_limite_pedido, limite_pedido, bloqueio_limite, ignorar_limite_credito_matriz, utiliza_mora_diaria, percentual_mora_diaria, sequencial_situacao_cliente, id_setor_entrega, id_pais, sequencial_tabela_preco, exige_inf_pedido_compra_xml, enviar_arquivo_expedicao_email, id_layout_arquivo_exp_rec, ativo_safe_trace, forma_analise_credito, codigo_modalidade_frete, cobrar_frete_venda, consumidor_final, permitir_desconto_especial, latitude, longitude, id_integracao_ravex, id_uf_ravex, id_cidade_ravex, contato) FROM stdin;
1	70001	Supermercado Bom Preço Ltda	Av. Afonso Pena	1200	Centro	Campo Grande	MS	\N	11222333000262	283000007	J	Bom Preço	\N	\N	\N	\N	(67) 3321-1111	\N	79002-000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	901	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
11581	\N	Açougue Ravex Ltda	Rua das Carnes	58	Centro	CAMPO GRANDE	MS	\N	22333444005817	\N	\N	Açougue Ravex	\N	\N	1158	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	-20.4697000	-54.6201000	581	\N	\N	\N
11582	\N	Mercado Ravex Ltda	Avenida Principal	1000	Jardim	DOURADOS	MS	\N	22333444015880	\N	\N	Mercado Ravex	\N	\N	1158	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	-22.2231000	-54.8120000	582	\N	\N	\N
11583	11583	Casa de Carnes Ravex Ltda	Rua Hayel Bon Faker	580	Centro	DOURADOS	MS	\N	22333444025842	283500058	\N	Casa de Carnes Ravex	\N	\N	11582	compras@carnesravex.com.br	\N	\N	79800-000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	-22.2210000	-54.8050000	\N	\N	\N	Marta
11600	\N	Frigorífico Trafegus Demonstração Ltda	Rua das Indústrias	600	Centro	CAMPO GRANDE	MS	\N	11222333006031	\N	\N	Trafegus Demo	\N	\N	\N	\N	\N	\N	79002-000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	5002704	0	\N	\N	\N	\N	\N	\N	\N	901	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	-20.4697000	-54.6201000	\N	\N	\N	\N
11601	\N	Açougue São João Ltda	Avenida Paulista	1234	Bela Vista	SÃO PAULO	SP	\N	22333444006031	\N	\N	AÇOUGUE SÃO JOÃO	\N	\N	\N	\N	\N	\N	01310-100	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	3550308	0	\N	\N	\N	\N	\N	\N	\N	901	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	-23.5614000	-46.6559000	\N	\N	\N	\N
11602	\N	Carnes del Sur S.A.	Calle Mayor	10	Centro	ASUNCION	EX	\N	\N	\N	\N	CARNES DEL SUR	\N	\N	\N	\N	\N	\N	79002-000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	901	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
13	880013	Supermercado Exemplo Ltda	Av. Afonso Pena	3000	Centro	Campo Grande	MS	\N	11222333001315	281234566	J	Supermercado Exemplo	\N	\N	\N	fiscal@supermercadoexemplo.com.br	(67) 3384-1300	\N	79002-000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	5002704	0	901	\N	\N	\N	\N	\N	\N	901	\N	\N	\N	0	1	1	1	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
14	70014	Harbour Meat Trading Co.	Connaught Road	88	Central	Hong Kong	EX	\N	\N	\N	E	Harbour Meat	\N	\N	\N	\N	\N	\N	79002-000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	901	\N	\N	\N	\N	\N	\N	901	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
1880	\N	Açougue Central Ltda	Rua 14 de Julho	250	Centro	Campo Grande	MS	\N	66777888000181	\N	J	Açougue Central	\N	\N	\N	\N	\N	\N	79002000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	5002704	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	-20.4630000	-54.6190000	\N	\N	\N	\N
2	70002	Açougue Boi Gordo ME	Rua 14 de Julho	55	Centro	Campo Grande	MS	\N	11222333000343	283000014	J	Boi Gordo	\N	\N	\N	\N	(67) 3321-1222	\N	79002-000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	901	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
21	880021	José da Lavoura	Rua do Comércio	45	Centro	Rio Verde	GO	\N	123.456.789-09	ISENTO	F	Sítio do José	\N	\N	\N	\N	(64) 99999-0000	\N	75900-000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	901	\N	\N	\N	\N	\N	\N	901	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
3	70003	Rede Carne Nobre S.A.	Rua Augusta	900	Centro	São Paulo	SP	\N	11222333000424	283000021	J	Carne Nobre	\N	\N	\N	\N	(11) 3251-1333	\N	01305-000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	901	\N	\N	\N	\N	\N	\N	901	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
31	70031	Casa de Carnes Marchant Ltda	Rua Barão do Rio Branco	410	\N	Campo Grande	MS	\N	\N	\N	J	Marchant	\N	\N	\N	\N	\N	\N	79002-000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	901	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
4	70004	Churrascaria Fogo Bravo Ltda	Av. Brasil	300	Centro	Dourados	MS	\N	11222333000505	283000028	J	Fogo Bravo	\N	\N	\N	\N	(67) 3321-1444	\N	79002-000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	901	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
5790	885790	Casa de Carnes Pantanal Ltda	Rua Barão do Rio Branco	1450	Centro	Campo Grande	MS	\N	45790001000115	\N	J	Casa de Carnes Pantanal	\N	1	\N	\N	\N	\N	79002-000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	901	\N	\N	\N	\N	\N	\N	901	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
5791	885791	Mercado Serra Azul Ltda	Av. Marcelino Pires	2100	Jardim Caramuru	Dourados	MS	\N	45791001000130	\N	J	Mercado Serra Azul	\N	1	\N	\N	\N	\N	79002-000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	901	\N	\N	\N	\N	\N	\N	901	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
86101	986101	Mercado Bom Preço Ltda	\N	\N	Centro	CAMPINAS	SP	\N	33444558610100	\N	J	Mercado Bom Preço	\N	1	\N	\N	\N	\N	13010-100	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	86101	\N	\N	\N	\N	\N	\N	86101	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
86102	986102	Casa de Carnes Duas Tabelas Ltda	\N	\N	Centro	CAMPINAS	SP	\N	33444558610290	\N	J	Duas Tabelas	\N	1	\N	\N	\N	\N	13010-100	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	901	\N	\N	\N	\N	\N	\N	901	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
86103	986103	Açougue Sem Região Ltda	\N	\N	Centro	CAMPINAS	SP	\N	33444558610371	\N	J	Sem Região	\N	\N	\N	\N	\N	\N	13010-100	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	901	\N	\N	\N	\N	\N	\N	901	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
86104	986104	Empório CEP Sem Cidade Ltda	\N	\N	Centro	CAMPINAS	SP	\N	33444558610452	\N	J	CEP Sem Cidade	\N	1	\N	\N	\N	\N	13999-999	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	901	\N	\N	\N	\N	\N	\N	901	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
86105	986105	Frigobar Sem Inscrição Ltda	\N	\N	Centro	CAMPINAS	SP	\N	33444558610533	\N	J	Sem Inscrição	\N	1	\N	\N	\N	\N	13010-100	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	86101	\N	\N	\N	\N	\N	\N	86101	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
86106	986106	Açougue Sem Resposta Ltda	\N	\N	Centro	CAMPINAS	SP	\N	33444558610614	\N	J	Sem Resposta	\N	1	\N	\N	\N	\N	13010-100	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	86101	\N	\N	\N	\N	\N	\N	86101	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
86121	986121	Rede Sul Carnes Matriz Ltda	\N	\N	Centro	CAMPINAS	SP	\N	44555666000181	\N	J	Rede Sul Matriz	\N	1	\N	\N	\N	\N	13010-100	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	50000.00	\N	\N	0	901	P	2000.00	\N	\N	\N	\N	901	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
86122	986122	Rede Sul Carnes Filial Centro Ltda	\N	\N	Centro	CAMPINAS	SP	\N	44555666000262	\N	J	Rede Sul Centro	\N	1	\N	\N	\N	\N	13010-100	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	44555666000181	\N	\N	\N	50000.00	\N	\N	0	901	P	0.00	\N	\N	\N	\N	901	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
86123	986123	Açougue Limite Diário Ltda	\N	\N	Centro	CAMPINAS	SP	\N	44555667000126	\N	J	Limite Diário	\N	1	\N	\N	\N	\N	13010-100	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	50000.00	\N	\N	0	901	D	1000.00	\N	\N	\N	\N	901	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
86131	986131	Rede Norte Carnes Matriz Ltda	\N	\N	Centro	CAMPINAS	SP	\N	44555668000170	\N	J	Rede Norte Matriz	\N	1	\N	\N	\N	\N	13010-100	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	50000.00	\N	\N	0	901	\N	\N	\N	\N	\N	\N	901	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
86132	986132	Rede Norte Carnes Loja Centro Ltda	Rua Barão de Jaguara	1200	Centro	CAMPINAS	SP	\N	44555668000251	\N	J	Norte Centro	\N	1	\N	\N	\N	\N	13010-100	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	44555668000170	\N	\N	\N	50000.00	\N	\N	0	901	\N	\N	\N	\N	\N	\N	901	\N	\N	\N	1	0	\N	0	\N	0	1	0	0	\N	\N	\N	\N	\N	\N
86133	986133	Rede Norte Carnes Loja Shopping Ltda	\N	\N	Centro	CAMPINAS	SP	\N	44555668000332	\N	J	Norte Shopping Iguatemi	\N	1	\N	\N	\N	\N	13010-100	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	44555668000170	\N	\N	\N	50000.00	\N	\N	0	901	\N	\N	\N	\N	\N	\N	901	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
86134	986134	Rede Norte Carnes Loja Bairro Ltda	\N	\N	Centro	CAMPINAS	SP	\N	44555668000413	\N	J	Norte Bairro	\N	1	\N	\N	\N	\N	13010-100	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	44555668000170	\N	\N	\N	50000.00	\N	\N	0	901	\N	\N	\N	\N	\N	\N	901	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
86135	986135	Rede Norte Carnes Loja Rodovia Ltda	\N	\N	Centro	CAMPINAS	SP	\N	44555668000502	\N	J	Norte Rodovia	\N	1	\N	\N	\N	\N	13010-100	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	44555668000170	\N	\N	\N	50000.00	\N	\N	0	901	\N	\N	\N	\N	\N	\N	901	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
86136	986136	Frigo Manaus Distribuidora Ltda	Avenida Eduardo Ribeiro	520	Centro	MANAUS	AM	\N	44555668000685	\N	J	Frigo Manaus	\N	1	\N	\N	\N	\N	69005-010	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	200123456	2027-12-17 00:00:00	80000.00	\N	\N	0	901	\N	\N	\N	\N	\N	\N	901	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
86141	986141	Açougue Em Atraso Ltda	\N	\N	Centro	CAMPINAS	SP	\N	44555668000170	\N	J	Em Atraso	\N	1	\N	\N	\N	\N	13010-100	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	901	\N	\N	\N	\N	\N	\N	901	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
86151	986151	Mercado Bom Limite Ltda	Rua 14 de Julho	77	Centro	Campo Grande	MS	\N	44555668005130	\N	J	Bom Limite	\N	\N	\N	\N	\N	\N	79002-000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1000.00	\N	\N	0	901	\N	\N	1	\N	\N	\N	1	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
91341	913411	SUPERMERCADO BOM PREÇO LTDA	\N	\N	\N	\N	MS	\N	44556679134104	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
91342	913412	SUPERMERCADO BOM PREÇO LTDA - FILIAL	\N	\N	\N	\N	MS	\N	44556679134295	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	44556679134104	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
9323	99323	SEBASTIÃO RIBEIRO	\N	\N	\N	\N	MS	\N	12345678909	\N	\N	Sítio Ribeiro	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
96501	99461	LATICÍNIOS VALE VERDE LTDA	\N	\N	\N	\N	SP	\N	44556677004505	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
97601	97601	Restaurante Brasa Viva Ltda	\N	\N	\N	Campo Grande	MS	\N	48391726000129	\N	J	Brasa Viva	\N	1	\N	\N	\N	\N	79002-000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	20000.00	\N	\N	0	97601	\N	8000.00	\N	\N	\N	\N	97601	\N	\N	97601	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
9870	79870	Açougue Central Goiano Ltda	Av. Anhanguera	2150	Setor Central	Goiânia	GO	\N	45678901000175	104598421	J	Açougue Central	\N	\N	\N	\N	(62) 3224-1100	\N	74043011	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	901	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
9871	79871	Maria Aparecida Souza	Rua 7	88	Setor Oeste	Goiânia	GO	\N	52998224725	ISENTO	F	Maria Souza	\N	\N	\N	\N	(62) 98811-4455	\N	74110090	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	901	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
9901	79901	Distribuidora Rio de la Plata S.A.	Av. 18 de Julio	1450	\N	Montevideo	EX	\N	\N	\N	E	Rio de la Plata	\N	\N	\N	\N	\N	\N	79002-000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	901	\N	\N	\N	\N	\N	\N	901	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
99701	99701	FRIGORIFICO DEMONSTRACAO LTDA	\N	\N	\N	DOURADOS	MS	\N	11222333000181	\N	J	\N	\N	\N	\N	\N	\N	\N	79002-000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	5003702	0	\N	\N	\N	\N	\N	\N	\N	901	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
99702	99702	DISTRIBUIDORA PAULISTA DE CARNES LTDA	\N	\N	\N	SAO PAULO	SP	\N	33845172000115	\N	J	\N	\N	\N	\N	\N	\N	\N	01305-000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	3550308	0	\N	\N	\N	\N	\N	\N	\N	901	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
99705	99705	MERCADO CUIABANO DE CARNES LTDA	\N	\N	\N	CUIABA	MT	\N	27193546000162	\N	J	\N	\N	\N	\N	\N	\N	\N	79002-000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	5103403	0	\N	\N	\N	\N	\N	\N	\N	901	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
99711	99711	FRIGORIFICO DEMONSTRACAO LTDA	\N	\N	\N	DOURADOS	MS	\N	11222333000181	\N	J	\N	\N	\N	\N	\N	\N	\N	79804970	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	5003702	0	\N	\N	\N	\N	\N	\N	\N	901	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
99721	99721	FRIGORIFICO FRETE AUTOMATICO LTDA	\N	\N	\N	DOURADOS	MS	\N	11222333007194	\N	J	\N	\N	\N	\N	\N	\N	\N	79804970	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	5003702	0	\N	\N	\N	\N	\N	\N	\N	901	\N	\N	\N	0	0	\N	0	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N
\.

-- Data for Name: cliente; Type: TABLE DATA; Schema: korva_pdv; Owner: korva_owner
COPY korva_pdv.cliente (id_cliente, razao_social, tipo_pessoa, cpf_cnpj, inscricao_estadual, nao_contribuinte_icms, suframa, endereco, numero, bairro, codigo_ibge_cidade, cidade, uf, cep, fone) FROM stdin;
1	Maria Aparecida Souza	F	52998224725	\N	0	\N	Rua 14 de Julho	2200	Centro	5002704	CAMPO GRANDE	MS	79002-333	(67) 99123-4567
\.

-- Data for Name: cliente_representante; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.cliente_representante (codigo_cliente, codigo_representante, data_exclusao, usuario_exclusao) FROM stdin;
1	10	\N	\N
1	30	\N	\N
13	10	\N	\N
14	10	\N	\N
2	10	\N	\N
2	30	\N	\N
21	10	\N	\N
3	10	\N	\N
31	30	\N	\N
4	10	\N	\N
4	30	\N	\N
5790	10	\N	\N
5791	10	\N	\N
86101	10	\N	\N
86102	10	\N	\N
86103	10	\N	\N
86104	10	\N	\N
86105	10	\N	\N
86106	10	\N	\N
86121	10	\N	\N
86122	10	\N	\N
86123	10	\N	\N
86131	10	\N	\N
86132	10	\N	\N
86133	10	\N	\N
86134	10	\N	\N
86135	10	\N	\N
86136	10	\N	\N
86141	10	\N	\N
86151	10	\N	\N
97601	97601	\N	\N
\.

-- Data for Name: cliente_tabela_preco; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.cliente_tabela_preco (codigo_cliente, sequencial_tabela_preco, padrao) FROM stdin;
3	905	0
86101	901	1
86102	901	0
86102	902	1
86105	901	1
86106	901	1
\.

-- Data for Name: codigo_pagamento_banco; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.codigo_pagamento_banco (codigo_banco, lista, codigo, descricao, tipo, eviar_observacao) FROM stdin;
41	D	20	Pagamento Fornecedor	\N	0
41	M	01	Crédito em Conta Corrente	CC	0
41	M	03	DOC/TED	CC	0
41	M	11	Pagamento de Contas e Tributos com Código de Barras	CB	0
41	M	16	Tributo - DARF Normal	TR	0
41	M	30	Liquidação de Títulos do Próprio Banco	TT	0
41	M	31	Pagamento de Títulos de Outros Bancos	TT	0
41	M	45	Transferências via PIX	CC	0
422	M	CC	Crédito em Conta Corrente	CC	0
422	M	CHQ	Cheque Administrativo	CC	0
422	M	COB	Liquidação de Cobrança	TT	0
422	M	DOC	DOC	CC	0
422	M	TED	TED	CC	0
637	M	01	Crédito em Conta Corrente	CC	0
637	M	11	Pagamento de Contas e Tributos com Código de Barras	CB	0
637	M	17	Tributo - GPS	TR	0
637	M	31	Pagamento de Títulos de Outros Bancos	TT	0
637	M	41	TED - Outra Titularidade	CC	0
637	M	45	PIX Transferência	PX	0
756	D	20	Pagamento Fornecedor	\N	0
756	M	01	Crédito em Conta Corrente	CC	0
756	M	03	DOC/TED	CC	0
756	M	11	Pagamento de Contas e Tributos com Código de Barras	CB	0
756	M	16	Tributo - DARF Normal	TR	0
756	M	30	Liquidação de Títulos do Próprio Banco	TT	0
756	T	10	Crédito em Conta	\N	0
\.

-- Data for Name: coluna_marcada; Type: TABLE DATA; Schema: korva; Owner: korva_owner
COPY korva.coluna_marcada (tabela, coluna, marca, excecao) FROM stdin;
korva_fin.titulo_pagar	data_aprovacao_pagto	A	pendente: korva_user tem INSERT e UPDATE; a tela a grava por escrita direta
korva_fin.titulo_pagar	situacao_aprovacao	A	pendente: korva_user tem INSERT e UPDATE; a tela a grava por escrita direta
korva_fin.titulo_pagar	usuario_aprovacao_pagto	A	pendente: korva_user tem INSERT e UPDATE; a tela a grava por escrita direta
korva_fin.titulo_receber	data_aprovacao	A	o gatilho titulo_receber_aprovacao_confere recusa que o usuário a escreva; os direitos de coluna seguem a tela de títulos
korva_fin.titulo_receber	usuario_aprovacao	A	o gatilho titulo_receber_aprovacao_confere recusa que o usuário a escreva; os direitos de coluna seguem a tela de títulos
korva_mat.nota_entrada	autorizacao_baixa_pendente	C	pendente: korva_user tem INSERT; a tela a grava por escrita direta
korva_mat.nota_entrada	usuario_autorizacao_baixa	C	pendente: korva_user tem INSERT; a tela a grava por escrita direta
korva_mat.nota_entrada	usuario_baixa_divergencia	C	pendente: korva_user tem INSERT e UPDATE; a tela a grava por escrita direta
korva_ven.liberacao_preco	liberado_preco_fora_alcada	D	\N
korva_ven.liberacao_preco	usuario	A	\N
korva_ven.pedido	bk_usuario_aprovacao	A	\N
korva_ven.pedido	cartao_situacao	D	pendente: korva_user tem INSERT e UPDATE; a tela a grava por escrita direta
korva_ven.pedido	data_aprovacao	A	\N
korva_ven.pedido	sessao_embarque_manual	D	\N
korva_ven.pedido	sessao_fechamento	D	\N
korva_ven.pedido	usuario_aprovacao	A	\N
korva_ven.pedido	usuario_habilitacao	C	\N
korva_ven.romaneio	autorizacao_frete_pendente	C	\N
korva_ven.romaneio	conexao_inclusao	D	\N
korva_ven.romaneio	usuario_autorizacao_frete	C	\N
korva_ven.romaneio	usuario_fechamento_frete	A	o gatilho romaneio_frete_confere carimba quem fecha o frete, só com PERMITE_FECHAMENTO_FRETE_VENDA
korva_ven.romaneio	usuario_liberacao_peso	C	o usuário só a limpa (gatilho da liberação de peso); quem libera é pkg_romaneio__libera_peso
\.

-- Data for Name: comentario_titulo_receber; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.comentario_titulo_receber (id_comentario_titulo_receber, sequencial_titulo_receber, data_ocorrencia, data_prox_ocorrencia, comentario, usuario, id_ocorrencia_titulo_receber, sequencial_cheque_pre) FROM stdin;
1	95001	2026-12-14 10:00:00	2026-12-19 00:00:00	Cliente pediu a segunda via do boleto; enviada por e-mail ao financeiro. Retornar em dois dias para confirmar o pagamento.	DEMO	\N	\N
2	95001	2026-12-16 15:00:00	\N	Contato com o comprador: pagamento programado para o vencimento.	SUPERVISOR	\N	\N
3	99611	2026-12-15 09:00:00	2026-12-20 00:00:00	Cliente pediu a segunda via do boleto; gerada e enviada pelo botão Envia.	SUPERVISOR	\N	\N
\.

-- Data for Name: comercio_exterior; Type: TABLE DATA; Schema: korva_nfe; Owner: korva_owner
COPY korva_nfe.comercio_exterior (id_nota_fiscal, uf_embarque, local_embarque, local_despacho) FROM stdin;
\.

-- Data for Name: composicao; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) FROM stdin;
96305	96306	1.000
97601	601	1.000
97601	602	1.000
\.

-- Data for Name: comprovante_retencao_iva; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.comprovante_retencao_iva (id_comprovante_retencao_iva, codigo_empresa, numero_comprovante, data_comprovante, data_pagamento, codigo_fornecedor, codigo_indice, valor_transacao, valor_iva_incluido, valor_total_transacao, valor_retido_5, valor_retido_10) FROM stdin;
\.

-- Data for Name: condicao_desconto; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.condicao_desconto (id_condicao_desconto, codigo_empresa, codigo_cliente, codigo_representante, sequencial_especie_cobranca, sequencial_condicao_pagamento, id_secao_comercial, desconto_financeiro, desconto_instrucao, desconto_financeiro_acrescido, desconto_instrucao_acrescido, incluir_rede, desconto_promocional, desconto_promocional_ate, desconto_especial, desconto_especial_ate, desconto_financeiro_ate) FROM stdin;
\.

-- Data for Name: condicao_pagamento; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao, tipo_condicao) FROM stdin;
8501	1	À vista	\N
8502	30	30 dias	\N
8503	2835	28/35 dias	\N
901	28	28 dias	\N
902	42	42 dias	\N
97	\N	30/60/90/120/150/180/210 DIAS	\N
\.

-- Data for Name: condicao_pagamento_compra; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao) FROM stdin;
9131	30/60 dias da entrega
\.

-- Data for Name: condicao_situacao; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento, codigo_empresa, principal) FROM stdin;
1	8501	\N	0
1	8502	\N	0
1	901	\N	0
86101	901	\N	1
901	8501	\N	0
901	8502	\N	0
901	901	\N	1
901	902	\N	0
97601	901	1	1
\.

-- Data for Name: config_boleto; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.config_boleto (sequencial_config_boleto, codigo_banco, id_tipo_codbar, ordem, descricao, nome_campo, posicao, tamanho, tipo) FROM stdin;
2370011	237	237001	1	Banco	CODIGO_BANCO	1	3	0
2370012	237	237001	2	Moeda	MOEDA	4	1	0
2370013	237	237001	3	Dígito Verificador	DIGITO_CODIGO_BARRA	5	1	0
2370014	237	237001	4	Fator de Vencimento	FATOR_VENCIMENTO	6	4	0
2370015	237	237001	5	Valor do Documento	VALOR_DOCUMENTO	10	10	0
2370016	237	237001	6	Carteira	CARTEIRA	24	2	0
2370017	237	237001	7	Nosso Número	NOSSO_NUMERO	26	11	0
2370021	237	237001	1	Banco	CODIGO_BANCO	1	3	1
2370022	237	237001	2	Carteira	CARTEIRA	9	1	1
2370023	237	237001	3	Carteira	CARTEIRA	11	1	1
2370024	237	237001	4	Fator de Vencimento	FATOR_VENCIMENTO	34	4	1
2370025	237	237001	5	Valor do Documento	VALOR_DOCUMENTO	38	10	1
2370031	237	237002	1	Valor do Documento	VALOR_DOCUMENTO	10	10	0
330011	33	33001	1	Fator de Vencimento	FATOR_VENCIMENTO	6	4	0
330012	33	33001	2	Valor do Documento	VALOR_DOCUMENTO	10	10	0
330013	33	33001	3	Nosso Número	NOSSO_NUMERO	28	13	0
330014	33	33001	4	Carteira	CARTEIRA	42	3	0
330021	33	33001	1	Valor do Documento	VALOR_DOCUMENTO	38	10	1
3410011	341	341001	1	Banco	CODIGO_BANCO	1	3	0
3410012	341	341001	2	Fator de Vencimento	FATOR_VENCIMENTO	6	4	0
3410013	341	341001	3	Valor do Documento	VALOR_DOCUMENTO	10	10	0
3410014	341	341001	4	Carteira	CARTEIRA	20	3	0
3410015	341	341001	5	Nosso Número	NOSSO_NUMERO	23	8	0
3410021	341	341001	1	Fator de Vencimento	FATOR_VENCIMENTO	34	4	1
3410022	341	341001	2	Valor do Documento	VALOR_DOCUMENTO	38	10	1
\.

-- Data for Name: config_korva; Type: TABLE DATA; Schema: korva; Owner: korva_owner
COPY korva.config_korva (ativa_log_auditoria, imprime_nota_saida, imprime_duplicata, imprime_certificado_inspecao, imprime_guia_transito, imprime_ctrc, imprime_nota_entrada, calculo_faturamento, calculo_mora, calculo_multa, codigo_pais_empresa, moeda_nacional, forma_faturamento, utiliza_liberacao_romaneio, utiliza_pedido_balcao, controla_formulario, faturamento_manual, exportacao_frete, mascara_cnpj, tabela_pauta, codigo_cooperativa, impressao_vencimento_fat, plano_contas_unificado, recupera_ipi, utiliza_replicacao_dados, utiliza_academico, moeda_estrangeira1, moeda_estrangeira2, controla_lucro_perda, conta_corrente_titulo_receber, filtra_agente_titulo_receber, utiliza_empresa_local, utiliza_emitente_titulo, conta_moeda_internacional, controla_numeracao_pedido, gerar_romaneio_pedido, multi_tabela_app_pedido, limite_itens_pedido, total_itens_nota, valor_unitario_tabela_preco, utiliza_pedido_plataforma, utiliza_comissao_pedido, utiliza_tabela_preco, gera_doc_sequencial_bancario, recibo_titulo_pagar, aprovacao_pagamento, codigo_funcao_motorista, utiliza_leitor_cheque, gerar_titulo_frete_ctrc, ativa_nota_entrada_unificada, condicao_pagamento_vista, inicio_imposto_entrada_auto, utiliza_exportacao, versao_estoque_comercial, data_sistema_custo_ne, imprime_recibo_pagar, mascara_cpf, validar_cnpj_cpf, gerar_item_entrada, visualiza_numero_complemento, documento_nota_entrada, utiliza_objeto_custo_entrada, inicio_nova_dev_financeira, inicio_fechamento_comissao, valida_situacao_ne_fechamento, versao_controle_estoque, utiliza_fechamento_fin_frete, insere_titulo_automatico_nf, ini_fechamento_comissao_compra, compra_grade, inicio_baixa_oc_fechamento, utiliza_material_fornecedor) FROM stdin;
0	ex_impressao_nota_saida_lumovask	ex_impressao_duplicata_dusmera	ex_impressao_certificado_sanitario_lumovask	ex_impressao_guia_transito_lumovask	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	0	1	1	99.999.999/9999-99;0;_	\N	1	\N	0	0	\N	\N	2	\N	\N	1	\N	\N	1	1	0	1	0	\N	\N	\N	\N	0	0	0	1	0	\N	0	0	1	\N	2026-10-18 00:00:00	0	1	2026-08-19 00:00:00	LAYOUT_B	999.999.999-99;0;_	0	1	\N	\N	\N	2026-11-17 00:00:00	\N	0	1	1	0	2026-11-17 00:00:00	\N	\N	0
\.

-- Data for Name: confirmacao_inclusao_romaneio; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.confirmacao_inclusao_romaneio (id_confirmacao_inclusao_romaneio, codigo_empresa, codigo_cliente, usuario, data, sequencial_pedido) FROM stdin;
\.

-- Data for Name: consistencia_item_recepcao; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.consistencia_item_recepcao (id_consistencia_item_recepcao, sequencial_pedido, numero_caixa, codigo_empresa_origem, id_item_recepcao_produto) FROM stdin;
\.

-- Data for Name: conta_contabil; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_pai, possui_centro_custo, ativa, classificacao, sequencial_grupo_empenho) FROM stdin;
95601	56	3101	Fretes sobre compras	\N	0	1	\N	\N
96401	3	96401	MANUTENÇÃO DE MÁQUINAS	\N	0	1	\N	96401
96402	3	96402	FRETES E CARRETOS	\N	0	1	\N	96401
96511	3	96501	Insumos de laticínios	\N	0	1	\N	\N
96512	3	96502	Manutenção de câmaras	\N	0	1	\N	\N
96910	3	9691	Energia elétrica	\N	1	1	3.1.01	\N
96920	3	9692	Manutenção de câmaras	\N	1	1	3.1.02	\N
96930	3	9693	Tarifas bancárias	\N	0	1	3.1.03	\N
96940	3	9694	Despesas gerais	\N	0	1	3.2	\N
96950	3	9695	Material de limpeza	96940	0	1	3.2.01	\N
97001	1	3301	Multas recebidas	\N	0	1	\N	\N
97002	1	3302	Juros recebidos	\N	0	1	\N	\N
97003	1	4301	Descontos concedidos	\N	0	1	\N	\N
97004	1	4302	Abatimentos concedidos	\N	0	1	\N	\N
97101	56	97101	Fretes sobre vendas	\N	1	1	\N	\N
\.

-- Data for Name: conta_contabil_objeto_custo; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) FROM stdin;
96910	9681
96920	9682
96920	9683
\.

-- Data for Name: conta_corrente; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.conta_corrente (sequencial_conta_corrente, numero_conta, digito, sequencial_agencia, nome, codigo_empresa, id_tipo_conta, numero_boleto, nosso_numero_ini, nosso_numero_fim, flag_mensagem, quantidade_resta_msg, imprime_endereco_cedente, endereco, numero, bairro, cidade, uf, cep, uso_banco_cobranca, imprime_digito_verificador, nosso_numero_regra_padrao, aceite_cobranca, codigo_empresa_banco, identificacao_empresa_cobranca, utiliza_cobrebemx, linha_digitavel_recib_pagador, nome_beneficiario, prefixo_boleto, cip, codigo_cedente, digito_cedente, imprime_sacador_avalista, sacador_avalista, cpf_cnpj_avalista, boleto_responsabilidade, codigo_convenio_pagamento, codigo_operacao, posto_agencia, utiliza_observacao_boleto, observacao_boleto, gerar_obs_padrao_variaveis, tipo_impressao_plugboleto, tipo_remessa, seq_conta_correspondente, ativa) FROM stdin;
1	0012345	6	1	Cobrança Bradesco	1	\N	0	1	99999	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0012345	6	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	S
2	0054321	0	1	Cobrança Bradesco Agro	2	\N	0	1	99999	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0054321	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	S
9901	45678	9	9802	Cobrança Itaú	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	S
\.

-- Data for Name: conta_corrente_agente; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.conta_corrente_agente (id_conta_corrente_agente, codigo_representante, sequencial_pedido, id_especie_comissao, data_criacao, data, operacao, documento, sequencial_titulo_liberacao, valor_base, aliquota_comissao, valor, tipo_liberacao, usuario, id_historico_calculo_comissao) FROM stdin;
97601	97601	97602	97601	2026-12-12 00:00:00	2026-12-12 00:00:00	C	NF 7602	\N	2700.00	5.0000	135.00	C	DEMO	\N
97602	97601	97602	97602	2026-12-15 00:00:00	2026-12-15 00:00:00	D	DEV 7602	\N	660.00	5.0000	33.00	D	DEMO	\N
\.

-- Data for Name: conta_corrente_entidade; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, codigo_fornecedor, cgc, tipo_pessoa, codigo_banco, agencia, digito_agencia, conta, digito_conta, ativo, id_entidade, id_entidade_favorecido) FROM stdin;
9601	9603	60701190000104	J	237	0456	7	778899	0	1	\N	\N
9691	\N	52998224725	F	237	2210	4	30457	1	1	9691	9692
\.

-- Data for Name: conta_corrente_entidade; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.conta_corrente_entidade (id_conta_corrente_entidade, sequencial_nota_saida, documento, id_entidade, sequencial_especie_comissao, sequencial_titulo_pagar, tipo, data_criacao, id_historico_comissao_entidade, origem, valor) FROM stdin;
91341	\N	\N	99301	91341	\N	CG	2026-12-12 00:00:00	\N	E	820.00
\.

-- Data for Name: conta_corrente_especie; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.conta_corrente_especie (id_especie_cobranca, sequencial_conta_corrente) FROM stdin;
\.

-- Data for Name: conta_corrente_estoque; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.conta_corrente_estoque (sequencial_estoque, codigo_material) FROM stdin;
\.

-- Data for Name: conta_corrente_estoque_ajuste; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.conta_corrente_estoque_ajuste (id_conta_corrente_estoque_ajuste, codigo_material, sequencial_nota_entrada, quantidade) FROM stdin;
\.

-- Data for Name: conta_corrente_produto; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.conta_corrente_produto (seq_conta_corrente, sequencial_produto, documento, operacao, quantidade, peso) FROM stdin;
7701	7502	0	S	2.000	\N
7702	7502	0	S	2.000	\N
989211	9891	\N	E	1.000	1.000
989212	9891	\N	E	1.000	1.000
989221	9892	\N	E	1.000	1.000
989222	9892	\N	E	1.000	1.000
989231	9893	\N	E	1.000	1.000
989232	9893	\N	E	1.000	1.000
\.

-- Data for Name: container; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.container (id_container, sequencial_pedido, numero_container, valor_frete, faturamento_antecipado, id_invoice, valor_taxa_cambio) FROM stdin;
7202	7202	MSKU7201-4	\N	0	1	5.432100
\.

-- Data for Name: container_produto; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.container_produto (id_container_produto, id_container, sequencial_produto) FROM stdin;
7202	7202	1
\.

-- Data for Name: contrato; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.contrato (id_contrato, id_tipo_contrato, codigo_empresa, codigo_fornecedor, numero_contrato, data_inicio, data_fim, valor, descricao) FROM stdin;
91341	91341	3	9302	LOC-2026-07	\N	\N	7500.00	Aluguel do armazém de embalagens
96501	96501	3	9461	\N	\N	\N	\N	Manutenção das câmaras frias
\.

-- Data for Name: contrato; Type: TABLE DATA; Schema: korva_pcp; Owner: korva_owner
COPY korva_pcp.contrato (id_contrato, numero_contrato) FROM stdin;
1	CT-2026/015
\.

-- Data for Name: contrato_cambio; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.contrato_cambio (id_contrato_cambio, sequencial_titulo_pagar, numero_contrato, valor_cambio) FROM stdin;
9601	96009	ACC-2026-118	5.350000
\.

-- Data for Name: controle_data_faturamento; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.controle_data_faturamento (id_controle_data_faturamento, codigo_empresa, data_faturamento, usuario_abertura, data_abertura, usuario_fechamento, data_fechamento, situacao) FROM stdin;
1	1	2026-12-17 00:00:00	SUPERVISOR	2026-12-17 06:00:00	\N	\N	A
10	45	2026-12-17 00:00:00	SUPERVISOR	2026-12-17 06:00:00	\N	\N	A
11	56	2026-12-17 00:00:00	SUPERVISOR	2026-12-17 06:00:00	\N	\N	A
12	58	2026-12-17 00:00:00	SUPERVISOR	2026-12-17 06:00:00	\N	\N	A
13	59	2026-12-17 00:00:00	SUPERVISOR	2026-12-17 06:00:00	\N	\N	A
14	60	2026-12-17 00:00:00	SUPERVISOR	2026-12-17 06:00:00	\N	\N	A
15	71	2026-12-17 00:00:00	SUPERVISOR	2026-12-17 06:00:00	\N	\N	A
2	2	2026-12-17 00:00:00	SUPERVISOR	2026-12-17 06:00:00	\N	\N	A
3	3	2026-12-17 00:00:00	SUPERVISOR	2026-12-17 06:00:00	\N	\N	A
4	4	2026-12-17 00:00:00	SUPERVISOR	2026-12-17 06:00:00	\N	\N	A
5	5	2026-12-17 00:00:00	SUPERVISOR	2026-12-17 06:00:00	\N	\N	A
6	6	2026-12-17 00:00:00	SUPERVISOR	2026-12-17 06:00:00	\N	\N	A
7	7	2026-12-17 00:00:00	SUPERVISOR	2026-12-17 06:00:00	\N	\N	A
8	18	2026-12-17 00:00:00	SUPERVISOR	2026-12-17 06:00:00	\N	\N	A
9	44	2026-12-17 00:00:00	SUPERVISOR	2026-12-17 06:00:00	\N	\N	A
\.

-- Data for Name: controle_etiqueta; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.controle_etiqueta (id_controle_etiqueta, numero_caixa, sequencial_pedido_origem, sequencial_pedido_destino, data_transferencia, usuario_transferencia) FROM stdin;
\.

-- Data for Name: controle_icmsst_retido; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.controle_icmsst_retido (id_controle_icmsst_retido, sequencial_nota_saida, sequencial_nota_entrada, codigo_material, unidades_utilizadas, unidades_disponiveis) FROM stdin;
\.

-- Data for Name: controle_pedido_entregas; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.controle_pedido_entregas (id_controle_pedido_entregas, sequencial_pedido, sequencial_romaneio_reentrega, situacao, id_boletim_ocorrencia_dev) FROM stdin;
99981	5981	\N	R	99981
\.

-- Data for Name: controle_timbrado; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.controle_timbrado (id_controle_timbrado, numero_timbrado, data_validade, codigo_fornecedor) FROM stdin;
\.

-- Data for Name: conversao_receber; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.conversao_receber (sequencial_conversao, codigo_empresa, data, codigo_cliente) FROM stdin;
\.

-- Data for Name: conversao_titulo_pagar; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.conversao_titulo_pagar (sequencial_conversao, codigo_empresa, data_conversao, usuario) FROM stdin;
9691	1	2026-11-17 00:00:00	SUPERVISOR
\.

-- Data for Name: conversao_unidade; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default) FROM stdin;
9401	KG	\N	\N
9402	CX	\N	\N
9402	UN	\N	\N
9403	KG	\N	\N
9443	UN	\N	\N
9444	UN	\N	\N
94611	KG	1.000000	\N
94612	UN	1.000000	\N
94613	UN	1.000000	\N
96201	CX	12.000000	\N
96201	UN	1.000000	\N
96301	KG	\N	\N
96302	KG	\N	\N
96303	KG	\N	\N
96304	KG	\N	\N
96305	KG	\N	\N
96306	KG	\N	\N
96401	KG	1.000000	\N
96501	CX	10.000000	\N
96501	KG	1.000000	\N
96502	KG	1.000000	\N
97101	UN	1.000000	\N
\.

-- Data for Name: cotacao_compra; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo) FROM stdin;
9131	\N	\N
\.

-- Data for Name: cotacao_compra_fornecedor; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, id_condicao_pagamento_compra) FROM stdin;
9131	9131	9331	9131
\.

-- Data for Name: criterio_expedicao; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.criterio_expedicao (id_criterio_expedicao, sequencial_item_pedido, data_inicial, data_final, quantidade, usuario_criacao, automatico, numero_lote, criterio) FROM stdin;
\.

-- Data for Name: cte; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.cte (id_cte, codigo_empresa, numero_documento, situacao, forma_emissao, tipo_cte, tomador_papel, remetente_id_entidade, expedidor_id_entidade, recebedor_id_entidade, destinatario_id_entidade, tomador_id_entidade, id_cte_substituido, observacoes_gerais, fechado, id_categoria_cte, emitente_id_entidade, id_cte_viagem_pedido, sequencial_nota_saida, especie, modelo_documento_fiscal, serie, data_emissao, usuario_criacao, chave_acesso, cct, cfop, cfop_descricao, forma_pagamento, tipo_impressao, tipo_ambiente, processo_emissao_cte, processo_emissao_cte_versao, chave_acesso_referenciado, chave_acesso_complemento, fuso_horario, modal, tipo_servico, versao_modal, retira, cidade_ini_cmun, cidade_ini_xmun, cidade_ini_uf, cidade_fim_cmun, cidade_fim_xmun, cidade_fim_uf, emitente_cnpj, emitente_inscricao_estadual, emitente_razao_social, emitente_nome_fantasia, emitente_logradouro, emitente_numero, emitente_complemento, emitente_bairro, emitente_cidade_codigo_ibge, emitente_cidade, emitente_cep, emitente_uf, emitente_uf_codigo_ibge, emitente_fone, regime_tributario, remetente_cnpj, remetente_cpf, remetente_inscricao_estadual, remetente_razao_social, remetente_nome_fantasia, remetente_fone, remetente_logradouro, remetente_numero, remetente_complemento, remetente_bairro, remetente_cidade_codigo_ibge, remetente_cidade, remetente_cep, remetente_uf, remetente_pais_codigo_ibge, remetente_pais, remetente_email, remetente_razao_social_entidade, rem_naocontribuinte_icms, expedidor_cnpj, expedidor_cpf, expedidor_inscricao_estadual, expedidor_razao_social, expedidor_fone, expedidor_endereco, expedidor_numero, expedidor_complemento, expedidor_bairro, expedidor_cidade_codigo_ibge, expedidor_cidade, expedidor_cep, expedidor_uf, expedidor_pais_codigo_ibge, expedidor_pais, exp_naocontribuinte_icms, recebedor_cnpj, recebedor_cpf, recebedor_inscricao_estadual, recebedor_razao_social, recebedor_fone, recebedor_endereco, recebedor_numero, recebedor_complemento, recebedor_bairro, recebedor_cidade_codigo_ibge, recebedor_cidade, recebedor_cep, recebedor_uf, recebedor_pais_codigo_ibge, recebedor_pais, rec_naocontribuinte_icms, destinatario_cnpj, destinatario_cpf, destinatario_inscri_estadual, destinatario_razao_social, destinatario_fone, destinatario_isuf, destinatario_logradouro, destinatario_numero, destinatario_complemento, destinatario_bairro, destinatario_cidade_cod_ibge, destinatario_cidade, destinatario_cep, destinatario_uf, destinatario_pais_codigo_ibge, destinatario_pais, destinatario_email, dest_naocontribuinte_icms, tomador_cnpj, tomador_cpf, tomador_inscricao_estadual, tomador_razao_social, tomador_nome_fantasia, tomador_telefone, tomador_logradouro, tomador_numero, tomador_complemento, tomador_bairro, tomador_cidade_codigo_ibge, tomador_cidade, tomador_cep, tomador_uf, tomador_pais_codigo_ibge, tomador_pais, tomador_email, tom_naocontribuinte_icms, retirada_diferente, retirada_cnpj, retirada_razao_social, retirada_endereco, retirada_numero, retirada_bairro, retirada_cidade_cod_ibge, retirada_cidade, retirada_uf, valor_prestacao_servico_total, valor_prest_servico_total, valor_prestacao_serv_receber, valor_total_carga, produto_predominante, icms_cst, icms_base_calculo, icms_aliquota, icms_valor, icms_aliquota_reducao, icms_simples_nacional, observacoes_fisco, difa_base_calc_uf_destino, difa_aliquota_uf_destino, difa_aliquota_interestadual, difa_percentual_partilha, difa_valor_icms_uf_destino, difa_valor_icms_uf_inicio, difa_percentual_combate_pobre, difa_valor_combate_pobreza, ctesub_ch_acesso_cte_original, ctesub_tomador_icms, ctesub_chv_nfe_emitido_tomador, ctesub_ch_acesso_nfe, ctesub_chv_cte_emitido_tomador, ctesub_ch_acesso_cte, ctesub_inf_nfe_cte_tomador, ctesub_cnpj, ctesub_modelo_documento, ctesub_serie, ctesub_numero_documento, ctesub_valor_documento, ctesub_data_emissao, ctesub_ch_acesso_anulacao, cteanu_ch_acesso_anulada, cteanu_data_declara_nao_icms, mrodo_rntrc, mrodo_data_previsao_entrega, mrodo_lotacao, mrodo_motorista_nome, mrodo_cpf, registro_ciot, emissor_doc_anterior_papel, usuario_transmissao, contingencia_data, contingencia_justificativa, arquivo_cte, arquivo_tx2, data_autorizacao, numero_protocolo, xml_cancelamento, data_cancelamento, numero_protocolo_cancelamento, justificativa_cancelamento, usuario_cancelamento, cte_importado_terceiro) FROM stdin;
11581	58	58001	A	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	CTe	57	1	2026-12-17 07:00:00	\N	\N	\N	\N	\N	\N	1	2	0	\N	\N	\N	-03:00	01	0	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2712.00	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
1160	60	1160	A	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	CTe	57	1	2026-12-17 00:00:00	\N	\N	\N	\N	\N	\N	1	2	0	\N	\N	\N	-03:00	01	0	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	450.50	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9101	3	9101	D	1	0	0	79101	\N	\N	79102	\N	\N	CARGA REFRIGERADA	1	1	79101	\N	\N	CTe	57	1	2026-12-17 07:30:00	EXPEDICAO	50261233222111000100570010000091011200091013	20009101	5353	PRESTACAO DE SERVICO DE TRANSPORTE	0	1	2	0	KORVA 1.0	\N	\N	-03:00	01	0	\N	1	5002704	CAMPO GRANDE	MS	5002704	CAMPO GRANDE	MS	33222111000100	283456787	Frigorífico Demonstração Norte Ltda	\N	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	79002000	MS	50	\N	\N	33222111000100	\N	283456787	Frigorífico Demonstração Norte Ltda	\N	\N	\N	\N	\N	\N	\N	\N	\N	MS	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	11222333001315	\N	\N	Supermercado Exemplo Ltda	\N	\N	\N	\N	\N	\N	\N	\N	\N	MS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	400.00	\N	400.00	2400.00	CARNE BOVINA	00	400.00	12.00	48.00	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	12345678	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9102	3	9102	D	1	0	0	79101	\N	\N	79102	\N	\N	CARGA REFRIGERADA	1	1	79101	\N	\N	CTe	57	1	2026-12-17 07:30:00	EXPEDICAO	50261233222111000100570010000091021200091029	20009102	5353	PRESTACAO DE SERVICO DE TRANSPORTE	0	1	2	0	KORVA 1.0	\N	\N	-03:00	01	0	\N	1	5002704	CAMPO GRANDE	MS	5002704	CAMPO GRANDE	MS	33222111000100	283456787	Frigorífico Demonstração Norte Ltda	\N	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	79002000	MS	50	\N	\N	33222111000100	\N	283456787	Frigorífico Demonstração Norte Ltda	\N	\N	\N	\N	\N	\N	\N	\N	\N	MS	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	11222333001315	\N	\N	Supermercado Exemplo Ltda	\N	\N	\N	\N	\N	\N	\N	\N	\N	MS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	450.00	\N	450.00	2400.00	CARNE BOVINA	00	450.00	12.00	54.00	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	12345678	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9103	3	9103	D	1	0	0	79101	\N	\N	79103	\N	\N	CARGA REFRIGERADA	1	1	79101	\N	\N	CTe	57	1	2026-12-17 07:30:00	EXPEDICAO	50261233222111000100570010000091031200091034	20009103	5353	PRESTACAO DE SERVICO DE TRANSPORTE	0	1	2	0	KORVA 1.0	\N	\N	-03:00	01	0	\N	1	5002704	CAMPO GRANDE	MS	3550308	SAO PAULO	SP	33222111000100	283456787	Frigorífico Demonstração Norte Ltda	\N	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	79002000	MS	50	\N	\N	33222111000100	\N	283456787	Frigorífico Demonstração Norte Ltda	\N	\N	\N	\N	\N	\N	\N	\N	\N	MS	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	44555666000181	\N	\N	Atacado Paulista Ltda	\N	\N	\N	\N	\N	\N	\N	\N	\N	SP	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	500.00	\N	500.00	2400.00	CARNE BOVINA	00	500.00	12.00	60.00	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	12345678	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9104	3	9104	A	1	0	0	79101	\N	\N	79103	\N	\N	CARGA REFRIGERADA	1	1	79101	\N	\N	CTe	57	1	2026-12-17 07:30:00	EXPEDICAO	50261233222111000100570010000091041200091040	20009104	5353	PRESTACAO DE SERVICO DE TRANSPORTE	0	1	2	0	KORVA 1.0	\N	\N	-03:00	01	0	\N	1	5002704	CAMPO GRANDE	MS	3550308	SAO PAULO	SP	33222111000100	283456787	Frigorífico Demonstração Norte Ltda	\N	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	79002000	MS	50	\N	\N	33222111000100	\N	283456787	Frigorífico Demonstração Norte Ltda	\N	\N	\N	\N	\N	\N	\N	\N	\N	MS	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	44555666000181	\N	\N	Atacado Paulista Ltda	\N	\N	\N	\N	\N	\N	\N	\N	\N	SP	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	500.00	\N	500.00	2400.00	CARNE BOVINA	00	500.00	12.00	60.00	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	12345678	\N	\N	\N	\N	\N	\N	DEMO	\N	\N	\N	\N	2026-12-17 08:00:00	150260000009104	\N	\N	\N	\N	\N	\N
9105	3	9105	A	1	0	0	79101	\N	\N	79102	\N	\N	CARGA REFRIGERADA	1	1	79101	\N	\N	CTe	57	1	2026-12-17 07:30:00	EXPEDICAO	50261233222111000100570010000091051200091055	20009105	5353	PRESTACAO DE SERVICO DE TRANSPORTE	0	1	2	0	KORVA 1.0	\N	\N	-03:00	01	0	\N	1	5002704	CAMPO GRANDE	MS	5002704	CAMPO GRANDE	MS	33222111000100	283456787	Frigorífico Demonstração Norte Ltda	\N	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	79002000	MS	50	\N	\N	33222111000100	\N	283456787	Frigorífico Demonstração Norte Ltda	\N	\N	\N	\N	\N	\N	\N	\N	\N	MS	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	11222333001315	\N	\N	Supermercado Exemplo Ltda	\N	\N	\N	\N	\N	\N	\N	\N	\N	MS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	400.00	\N	400.00	2400.00	CARNE BOVINA	00	400.00	12.00	48.00	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	12345678	\N	\N	\N	\N	\N	\N	DEMO	\N	\N	\N	\N	2026-12-17 08:00:00	150260000009105	\N	\N	\N	\N	\N	\N
9106	3	9106	A	1	0	0	79101	\N	\N	79103	\N	\N	CARGA REFRIGERADA	1	1	79101	\N	\N	CTe	57	1	2026-12-17 07:30:00	EXPEDICAO	50261233222111000100570010000091061200091060	20009106	5353	PRESTACAO DE SERVICO DE TRANSPORTE	0	1	2	0	KORVA 1.0	\N	\N	-03:00	01	0	\N	1	5002704	CAMPO GRANDE	MS	3550308	SAO PAULO	SP	33222111000100	283456787	Frigorífico Demonstração Norte Ltda	\N	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	79002000	MS	50	\N	\N	33222111000100	\N	283456787	Frigorífico Demonstração Norte Ltda	\N	\N	\N	\N	\N	\N	\N	\N	\N	MS	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	44555666000181	\N	\N	Atacado Paulista Ltda	\N	\N	\N	\N	\N	\N	\N	\N	\N	SP	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	500.00	\N	500.00	2400.00	CARNE BOVINA	00	500.00	12.00	60.00	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	12345678	\N	\N	\N	\N	\N	\N	DEMO	\N	\N	<cteProc versao="3.00"><CTe><infCte Id="CTe50261233222111000100570010000091061200091060"><ide><nCT>9106</nCT><xMunIni>CAMPO GRANDE</xMunIni><xMunFim>SÃO PAULO</xMunFim></ide><infCTeNorm><infCarga><proPred>CARNE BOVINA — RESFRIADA</proPred></infCarga></infCTeNorm></infCte></CTe></cteProc>	\N	2026-12-17 08:00:00	15026000009106	\N	\N	\N	\N	\N	\N
9107	3	9107	A	1	0	0	79101	\N	\N	79103	\N	\N	CARGA REFRIGERADA	1	1	79101	\N	\N	CTe	57	1	2026-12-17 07:30:00	EXPEDICAO	50261233222111000100570010000091071200091076	20009107	5353	PRESTACAO DE SERVICO DE TRANSPORTE	0	1	2	0	KORVA 1.0	\N	\N	-03:00	01	0	\N	1	5002704	CAMPO GRANDE	MS	3550308	SAO PAULO	SP	33222111000100	283456787	Frigorífico Demonstração Norte Ltda	\N	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	79002000	MS	50	\N	\N	33222111000100	\N	283456787	Frigorífico Demonstração Norte Ltda	\N	\N	\N	\N	\N	\N	\N	\N	\N	MS	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	44555666000181	\N	\N	Atacado Paulista Ltda	\N	\N	\N	\N	\N	\N	\N	\N	\N	SP	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	500.00	\N	500.00	2400.00	CARNE BOVINA	00	500.00	12.00	60.00	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	12345678	\N	\N	\N	\N	\N	\N	DEMO	\N	\N	<cteProc versao="3.00"><CTe><infCte Id="CTe50261233222111000100570010000091071200091076"><ide><nCT>9107</nCT><xMunIni>CAMPO GRANDE</xMunIni><xMunFim>SÃO PAULO</xMunFim></ide><infCTeNorm><infCarga><proPred>CARNE BOVINA — RESFRIADA</proPred></infCarga></infCTeNorm></infCte></CTe></cteProc>	\N	2026-12-17 08:00:00	15026000009107	\N	\N	\N	\N	\N	\N
9108	3	9108	A	1	1	0	79101	\N	\N	79103	\N	\N	CARGA REFRIGERADA	1	1	79101	\N	\N	CTe	57	1	2026-12-17 07:30:00	EXPEDICAO	50261233222111000100570010000091081200091081	20009108	5353	PRESTACAO DE SERVICO DE TRANSPORTE	0	1	2	0	KORVA 1.0	\N	\N	-03:00	01	0	\N	1	5002704	CAMPO GRANDE	MS	3550308	SAO PAULO	SP	33222111000100	283456787	Frigorífico Demonstração Norte Ltda	\N	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	79002000	MS	50	\N	\N	33222111000100	\N	283456787	Frigorífico Demonstração Norte Ltda	\N	\N	\N	\N	\N	\N	\N	\N	\N	MS	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	44555666000181	\N	\N	Atacado Paulista Ltda	\N	\N	\N	\N	\N	\N	\N	\N	\N	SP	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	500.00	\N	500.00	2400.00	CARNE BOVINA	00	500.00	12.00	60.00	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	12345678	\N	\N	\N	\N	\N	\N	DEMO	\N	\N	<cteProc versao="3.00"><CTe><infCte Id="CTe50261233222111000100570010000091081200091081"><ide><nCT>9108</nCT><xMunIni>CAMPO GRANDE</xMunIni><xMunFim>SÃO PAULO</xMunFim></ide><infCTeNorm><infCarga><proPred>CARNE BOVINA — RESFRIADA</proPred></infCarga></infCTeNorm></infCte></CTe></cteProc>	\N	2026-12-17 08:00:00	15026000009108	\N	\N	\N	\N	\N	\N
9109	3	9109	C	1	0	0	79101	\N	\N	79103	\N	\N	CARGA REFRIGERADA	1	1	79101	\N	\N	CTe	57	1	2026-12-17 07:30:00	EXPEDICAO	50261233222111000100570010000091091200091097	20009109	5353	PRESTACAO DE SERVICO DE TRANSPORTE	0	1	2	0	KORVA 1.0	\N	\N	-03:00	01	0	\N	1	5002704	CAMPO GRANDE	MS	3550308	SAO PAULO	SP	33222111000100	283456787	Frigorífico Demonstração Norte Ltda	\N	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	79002000	MS	50	\N	\N	33222111000100	\N	283456787	Frigorífico Demonstração Norte Ltda	\N	\N	\N	\N	\N	\N	\N	\N	\N	MS	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	44555666000181	\N	\N	Atacado Paulista Ltda	\N	\N	\N	\N	\N	\N	\N	\N	\N	SP	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	500.00	\N	500.00	2400.00	CARNE BOVINA	00	500.00	12.00	60.00	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	12345678	\N	\N	\N	\N	\N	\N	DEMO	\N	\N	<cteProc versao="3.00"><CTe><infCte Id="CTe50261233222111000100570010000091091200091097"><ide><nCT>9109</nCT><xMunIni>CAMPO GRANDE</xMunIni><xMunFim>SÃO PAULO</xMunFim></ide><infCTeNorm><infCarga><proPred>CARNE BOVINA — RESFRIADA</proPred></infCarga></infCTeNorm></infCte></CTe></cteProc>	\N	2026-12-17 08:00:00	15026000009109	<procEventoCTe><eventoCTe><infEvento><chCTe>50261233222111000100570010000091091200091097</chCTe><descEvento>Cancelamento</descEvento></infEvento></eventoCTe></procEventoCTe>	\N	\N	\N	\N	\N
9110	3	9110	A	1	0	0	79101	\N	\N	79103	\N	\N	CARGA REFRIGERADA	1	1	79101	\N	\N	CTe	57	1	2026-12-17 07:30:00	EXPEDICAO	50261233222111000100570010000091101200091101	20009110	5353	PRESTACAO DE SERVICO DE TRANSPORTE	0	1	2	0	KORVA 1.0	\N	\N	-03:00	01	0	\N	1	5002704	CAMPO GRANDE	MS	3550308	SAO PAULO	SP	33222111000100	283456787	Frigorífico Demonstração Norte Ltda	\N	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	79002000	MS	50	\N	\N	33222111000100	\N	283456787	Frigorífico Demonstração Norte Ltda	\N	\N	\N	\N	\N	\N	\N	\N	\N	MS	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	44555666000181	\N	\N	Atacado Paulista Ltda	\N	\N	\N	\N	\N	\N	\N	\N	\N	SP	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	500.00	\N	500.00	2400.00	CARNE BOVINA	00	500.00	12.00	60.00	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	12345678	\N	\N	\N	\N	\N	\N	DEMO	\N	\N	<cteProc versao="3.00"><CTe><infCte Id="CTe50261233222111000100570010000091101200091101"><ide><nCT>9110</nCT><xMunIni>CAMPO GRANDE</xMunIni><xMunFim>SÃO PAULO</xMunFim></ide><infCTeNorm><infCarga><proPred>CARNE BOVINA — RESFRIADA</proPred></infCarga></infCTeNorm></infCte></CTe></cteProc>	\N	2026-12-17 08:00:00	15026000009110	\N	\N	\N	\N	\N	\N
\.

-- Data for Name: cte_carga; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.cte_carga (id_cte_carga, id_cte, unidade, tipo_medida, quantidade) FROM stdin;
\.

-- Data for Name: cte_carta_frete; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.cte_carta_frete (id_cte_carta_frete, id_cte, subcontratado_id_entidade, sequencial_carta_frete, adiantamento, outros_descontos) FROM stdin;
9105	9105	79105	9105	500.00	\N
\.

-- Data for Name: cte_carta_frete_emissao; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.cte_carta_frete_emissao (id_cte_carta_frete_emissao, sequencial_carta_frete, usuario, data) FROM stdin;
\.

-- Data for Name: cte_complemento; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.cte_complemento (id_cte_complemento, id_cte, chave_acesso_complementado) FROM stdin;
\.

-- Data for Name: cte_complemento_componente; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.cte_complemento_componente (id_cte_complemento_componente, id_cte_complemento, codigo_material, valor) FROM stdin;
\.

-- Data for Name: cte_componente_transporte; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.cte_componente_transporte (id_cte_componente_transporte, codigo_material) FROM stdin;
\.

-- Data for Name: cte_desfaturamento; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.cte_desfaturamento (id_cte_desfaturamento, id_cte, id_cte_viagem, origem, usuario, data) FROM stdin;
\.

-- Data for Name: cte_docanterior; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.cte_docanterior (id_cte_docanterior, id_cte, chave_acesso) FROM stdin;
\.

-- Data for Name: cte_documento; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.cte_documento (id_cte_documento, id_cte, modelo, nfe_chave_acesso, nfe_pin, serie, numero_documento, data_emissao, valor_base_calculo, valor_icms, valor_base_calculo_st, valor_st, valor_produtos, valor_nota, cfop, descricao_outros, data_previsao_entrega) FROM stdin;
\.

-- Data for Name: cte_inutilizacao; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.cte_inutilizacao (id_cte_inutilizacao, serie, numero_inicial, numero_final, data_criacao, usuario_criacao, motivo, codigo_empresa, numero_protocolo, id_entidade_emit) FROM stdin;
\.

-- Data for Name: cte_motorista; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf) FROM stdin;
9101	9101	JOAO MOTORISTA	529.982.247-25
9102	9102	JOAO MOTORISTA	529.982.247-25
9103	9103	JOAO MOTORISTA	529.982.247-25
9105	9105	PEDRO CARRETEIRO	111.444.777-35
\.

-- Data for Name: cte_pedido; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.cte_pedido (id_cte_pedido, id_entidade_emitente, situacao, valor_pedido, codigo_empresa, data_emissao) FROM stdin;
\.

-- Data for Name: cte_seguro; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, nome_seguradora, numero_apolice, numero_averbacao, valor_carga, situacao_averbacao, id_seguradora, origem_averbacao, xml_retorno_averbacao, xml_retorno_cancelamento, usuario_averbacao, usuario_cancelamento, data_averbacao, data_cancelamento) FROM stdin;
9104	9104	4	SEGURADORA DEMO	AP-9104	AV-9104	2400.00	A	\N	\N	\N	\N	\N	\N	\N	\N
9106	9106	4	PORTO CARGAS SEGUROS	AP-9106	\N	2400.00	\N	1	\N	\N	\N	\N	\N	\N	\N
9107	9107	3	PORTO CARGAS SEGUROS	AP-9107	\N	2400.00	\N	1	\N	\N	\N	\N	\N	\N	\N
9108	9108	4	PORTO CARGAS SEGUROS	AP-9108	\N	2400.00	\N	1	\N	\N	\N	\N	\N	\N	\N
9109	9109	4	PORTO CARGAS SEGUROS	AP-9109	06253322211100009109	2400.00	C	1	\N	\N	\N	\N	\N	\N	\N
9110	9110	4	SEGURADORA BALCAO	AP-9110	\N	2400.00	\N	2	\N	\N	\N	\N	\N	\N	\N
\.

-- Data for Name: cte_servico_componente; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.cte_servico_componente (id_cte_servico_componente, id_cte, id_cte_componente_transporte, valor) FROM stdin;
\.

-- Data for Name: cte_titulo_receber; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.cte_titulo_receber (id_cte, sequencial_titulo_receber) FROM stdin;
\.

-- Data for Name: cte_vale_pedagio; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.cte_vale_pedagio (id_cte_vale_pedagio, id_cte, cnpj_fornecedor, cnpj_pagador, numero_compra) FROM stdin;
\.

-- Data for Name: cte_veiculo; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.cte_veiculo (id_cte_veiculo, id_cte, codigo_equipamento, renavam, placa, tara, capacidade_kg, capacidade_m3, tipo_propriedade_veiculo, tipo_rodado, tipo_carroceria, uf, proprietario_tipo_pessoa, proprietario_cpf_cnpj, proprietario_rntrc, proprietario_nome, proprietario_ie, proprietario_uf) FROM stdin;
9101	9101	EQ9101	00123456789	QAZ9E91	8000	25000	\N	P	03	02	MS	\N	\N	\N	\N	\N	\N
9102	9102	EQ9102	00123456789	QAZ9E91	8000	1250000	\N	P	03	02	MS	\N	\N	\N	\N	\N	\N
9103	9103	EQ9103	00123456789	QAZ9E91	8000	25000	\N	P	03	02	MS	\N	\N	\N	\N	\N	\N
9104	9104	EQ9104	00123456789	QAZ9E91	8000	25000	\N	P	03	02	MS	\N	\N	\N	\N	\N	\N
9105	9105	EQ9105	00123456789	HRT4B52	8000	25000	\N	T	03	02	MS	\N	\N	\N	\N	\N	\N
\.

-- Data for Name: cte_viagem; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.cte_viagem (id_cte_viagem, subcontratacao, subcontratado_id_entidade, id_cte, id_emitente, codigo_empresa, data_emissao) FROM stdin;
11581	\N	\N	11581	\N	58	\N
1160	\N	\N	\N	\N	60	\N
910	\N	\N	\N	79101	3	\N
911	1	79105	\N	79101	3	\N
98501	\N	\N	\N	\N	\N	2026-12-14 00:00:00
\.

-- Data for Name: cte_viagem_abastecimento; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, id_cte_viagem, codigo_ordem, fornecedor_id_entidade, placa, completar_tanque, quantidade, combustivel, gerente, data_cancelamento, usuario_cancelamento, sequencial_nota_entrada) FROM stdin;
9105	911	1	79106	HRT4B52	1	\N	DIESEL S10	CARLOS GERENTE	\N	\N	\N
98501	98501	98501	98502	\N	0	\N	\N	\N	\N	\N	\N
98502	98501	98502	98502	\N	0	\N	\N	\N	2026-12-15 00:00:00	\N	\N
\.

-- Data for Name: cte_viagem_despesa; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, id_objeto_custo_item_entrada, codigo_fornecedor, quantidade, despesa_valor, id_bem, codigo_conta_contabil, codigo_objeto_custo) FROM stdin;
96401	96401	\N	9381	120.0000	300.00	\N	96401	\N
96402	96402	\N	9381	0.0000	150.00	\N	96402	\N
\.

-- Data for Name: cte_viagem_pedido; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, id_cte, sequencial_nota_saida, emissor_doc_anterior_papel, registro_ciot, total_subcontratacao, valor_seguro, valor_pedagio, valor_inss, valor_sistsenat, valor_irrf) FROM stdin;
11581	11581	11581	115802	\N	\N	\N	\N	\N	\N	\N	\N
11601	1160	1160	116001	\N	\N	\N	\N	\N	\N	\N	\N
11602	1160	1160	116002	\N	\N	\N	\N	\N	\N	\N	\N
9101	910	9101	9191	\N	\N	\N	\N	\N	\N	\N	\N
9102	910	9102	9191	\N	\N	\N	\N	\N	\N	\N	\N
9105	911	9105	\N	\N	123456789012	1800.00	18.00	62.40	198.00	45.00	27.00
\.

-- Data for Name: cte_viagem_pedido_seguro; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.cte_viagem_pedido_seguro (id_cte_viagem_pedido_seguro, id_cte_viagem_pedido, id_seguradora, numero_averbacao) FROM stdin;
\.

-- Data for Name: cultura; Type: TABLE DATA; Schema: korva_agr; Owner: korva_owner
COPY korva_agr.cultura (id_cultura, descricao) FROM stdin;
1	SOJA
2	MILHO
\.

-- Data for Name: cupom; Type: TABLE DATA; Schema: korva_pdv; Owner: korva_owner
COPY korva_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, serie, numero_documento, serie_nfe, tipo_nota, codigo_modelo_documento, id_modelo_documento_efd, chave_acesso, senha_chave_acesso, situacao, tipo_emissao_nfce, id_transmitido, situacao_cupom_ignorado, data_emissao, data_autorizacao, numero_protocolo, txt2, xml_sefaz, retorno_sefaz, log_operacao_venda, log_operacao_envio, resolver_contingencia_offline, cpf, inscricao_estadual, id_cliente, id_propriedade_rural, sequencial_categoria_pedido, desc_meio_pagamento_sefaz, observacoes, email, valor_troco, criacao_user, cancelamento_data, cancelamento_motivo, cancelamento_user, criacao_data, situacao_ws_offline, cancelamento_protocolo) FROM stdin;
3101	3	1	3101	1	3101	1	NFCE	65	\N	50261233222111000100650010000031011300000018	30000001	D	1	\N	\N	2026-12-17 10:00:00	\N	\N	\N	\N	\N	\N	\N	0	52998224725	\N	1	\N	1	\N	\N	maria.souza@exemplo.com.br	9.80	DEMO	\N	\N	\N	<varia>	\N	\N
3102	3	1	3102	1	3102	1	NFCE	65	\N	50261233222111000100650010000031021300000023	30000002	D	1	\N	\N	2026-12-17 10:00:00	\N	\N	\N	\N	\N	\N	\N	0	00000000000	\N	\N	\N	1	\N	\N	\N	2.00	DEMO	\N	\N	\N	<varia>	\N	\N
3103	3	1	3103	1	3103	1	NFCE	65	\N	50261233222111000100650010000031031300000039	30000003	D	1	\N	\N	2026-12-17 10:00:00	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	1	\N	\N	\N	0.00	DEMO	\N	\N	\N	<varia>	\N	\N
3104	3	1	3104	1	3104	1	NFE	55	\N	50261233222111000100550010000031041300000041	30000004	D	1	\N	\N	2026-12-17 10:00:00	\N	\N	\N	\N	\N	\N	\N	0	52998224725	\N	1	\N	1	\N	\N	\N	0.00	DEMO	\N	\N	\N	<varia>	\N	\N
3105	3	1	3105	1	3105	1	NFCE	65	\N	50261233222111000100650010000031051300000050	30000005	A	1	\N	\N	2026-12-17 10:00:00	2026-12-17 10:00:00	150260000003105	\N	\N	\N	\N	\N	0	52998224725	\N	1	\N	1	\N	\N	maria.souza@exemplo.com.br	0.00	DEMO	\N	\N	\N	<varia>	\N	\N
3106	3	3	3106	1	\N	\N	CFE	59	\N	\N	\N	D	1	\N	\N	2026-12-17 10:00:00	\N	\N	\N	\N	\N	\N	\N	0	00000000000	\N	\N	\N	1	\N	\N	\N	5.00	DEMO	\N	\N	\N	<varia>	\N	\N
\.

-- Data for Name: cupom_item; Type: TABLE DATA; Schema: korva_pdv; Owner: korva_owner
COPY korva_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, sequencial_produto, codigo_barra, codigo_natureza_operacao, quantidade, valor_unitario, valor_bruto, origem, icms_cst, icms_modalidade, icms_base_calculo, icms_aliquota, icms_valor, icms_aliquota_reducao, icms_st_base_calculo, icms_st_valor, icms_st_margem_lucro, valor_desoneracao_beneficio, codigo_beneficio_icms, ipi_cst, ipi_base_calculo, ipi_aliquota, ipi_valor, pis_cst, pis_base_calculo, pis_aliquota, pis_valor, cofins_cst, cofins_base_calculo, cofins_aliquota, cofins_valor, valor_desconto, valor_desconto_venda, valor_acrescimo, valor_acrescimo_venda, valor_aproximado_tributos, valor_total_tributos) FROM stdin;
31011	3101	1	1	\N	5102	1.2500	72.9000	91.13	0	000	\N	91.13	17.00	15.49	0.00	0.00	0.00	0.00	0.00	\N	\N	0.00	0.00	0.00	49	0.00	0.0000	0.00	49	0.00	0.0000	0.00	0.00	0.00	0.00	0.00	0.00	27.34
31012	3101	2	3	\N	5405	0.8000	24.9000	19.92	0	060	\N	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	\N	\N	0.00	0.00	0.00	49	0.00	0.0000	0.00	49	0.00	0.0000	0.00	0.00	0.00	0.00	0.00	0.00	5.98
31021	3102	1	2	\N	5102	0.6000	49.9000	29.94	0	000	\N	29.94	17.00	5.09	0.00	0.00	0.00	0.00	0.00	\N	\N	0.00	0.00	0.00	49	0.00	0.0000	0.00	49	0.00	0.0000	0.00	0.00	0.00	0.00	0.00	0.00	8.98
31031	3103	1	1	\N	5102	2.0000	72.9000	145.80	0	000	\N	145.80	17.00	24.79	0.00	0.00	0.00	0.00	0.00	\N	\N	0.00	0.00	0.00	49	0.00	0.0000	0.00	49	0.00	0.0000	0.00	0.00	0.00	0.00	0.00	0.00	43.74
31032	3103	2	2	\N	5102	1.5000	49.9000	74.85	0	000	\N	74.85	17.00	12.72	0.00	0.00	0.00	0.00	0.00	\N	\N	0.00	0.00	0.00	49	0.00	0.0000	0.00	49	0.00	0.0000	0.00	0.00	0.00	0.00	0.00	0.00	22.46
31041	3104	1	1	\N	5102	5.0000	72.9000	364.50	0	000	\N	364.50	17.00	61.97	0.00	0.00	0.00	0.00	0.00	\N	\N	0.00	0.00	0.00	49	0.00	0.0000	0.00	49	0.00	0.0000	0.00	0.00	0.00	0.00	0.00	0.00	109.35
31042	3104	2	3	\N	5405	3.0000	24.9000	74.70	0	060	\N	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	\N	\N	0.00	0.00	0.00	49	0.00	0.0000	0.00	49	0.00	0.0000	0.00	0.00	0.00	0.00	0.00	0.00	22.41
31051	3105	1	2	\N	5102	2.0000	49.9000	99.80	0	000	\N	99.80	17.00	16.97	0.00	0.00	0.00	0.00	0.00	\N	\N	0.00	0.00	0.00	49	0.00	0.0000	0.00	49	0.00	0.0000	0.00	0.00	0.00	0.00	0.00	0.00	29.94
31061	3106	1	1	\N	5102	1.0000	72.9000	72.90	0	000	\N	72.90	17.00	12.39	0.00	0.00	0.00	0.00	0.00	\N	\N	0.00	0.00	0.00	49	0.00	0.0000	0.00	49	0.00	0.0000	0.00	0.00	0.00	0.00	0.00	0.00	21.87
31062	3106	2	3	\N	5405	0.5000	24.9000	12.45	0	060	\N	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	\N	\N	0.00	0.00	0.00	49	0.00	0.0000	0.00	49	0.00	0.0000	0.00	0.00	0.00	0.00	0.00	0.00	3.74
\.

-- Data for Name: cupom_recebimento; Type: TABLE DATA; Schema: korva_pdv; Owner: korva_owner
COPY korva_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, valor, origem, id_operadora_cartao, rede, nome_adm_cartao, protocolo_autorizacao, recebimento_enviado) FROM stdin;
31011	3101	1	111.05	M	\N	\N	\N	\N	0
31021	3102	1	29.94	M	\N	\N	\N	\N	0
31031	3103	2	220.65	T	1	REDE	MASTERCARD	904512	0
31041	3104	3	439.20	M	\N	\N	\N	\N	0
31051	3105	4	60.00	M	\N	\N	\N	\N	1
31052	3105	1	39.80	M	\N	\N	\N	\N	1
31061	3106	1	85.35	M	\N	\N	\N	\N	0
\.

-- Data for Name: curso; Type: TABLE DATA; Schema: korva_acad; Owner: korva_owner
COPY korva_acad.curso (id_curso, descricao, codigo_empresa) FROM stdin;
\.

-- Data for Name: custo_medio_saldo; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.custo_medio_saldo (codigo_material, codigo_empresa, data_entrada, quantidade, valor) FROM stdin;
6603	4	2026-12-12 00:00:00	500.000	0
9401	1	2026-12-16 00:00:00	10.000	110.0000000000000
9401	3	2026-10-16 00:00:00	100.000	958.3200000000000
9401	3	2026-10-17 00:00:00	200.000	1958.3200000000000
9401	3	2026-11-01 00:00:00	400.000	4158.3200000000000
9401	3	2026-11-23 00:00:00	980.000	9958.3200000000000
9401	3	2026-12-01 00:00:00	1060.000	10798.3200000000000
9401	3	2026-12-14 00:00:00	1180.000	11998.3200000000000
9401	3	2026-12-15 00:00:00	1630.000	16723.3200000000000
9401	3	2026-12-16 00:00:00	1680.000	17233.3200000000000
9402	3	2026-11-01 00:00:00	40.000	180.0000000000000
9402	3	2026-11-23 00:00:00	65.000	280.0000000000000
9402	3	2026-12-14 00:00:00	95.000	400.0000000000000
9402	3	2026-12-15 00:00:00	115.000	485.0000000000000
9403	3	2026-11-07 00:00:00	200.000	500.0000000000000
9403	3	2026-11-23 00:00:00	250.000	600.0000000000000
9403	3	2026-12-15 00:00:00	350.000	810.0000000000000
9403	3	2026-12-16 00:00:00	850.000	2060.0000000000000
9404	3	2026-12-16 00:00:00	1.000	3480.0000000000000
9443	3	2026-12-16 00:00:00	6.000	150000.0000000000000
9444	3	2026-12-15 00:00:00	1.000	5000.0000000000000
96201	3	2026-12-15 00:00:00	10.000	83.3000000000000
96401	3	2026-12-15 00:00:00	10.000	500.0000000000000
96801	3	2026-12-16 00:00:00	2000.000	2700.0000000000000
96802	3	2026-12-16 00:00:00	300.000	540.0000000000000
96803	3	2026-12-16 00:00:00	50.000	75.0000000000000
\.

-- Data for Name: custo_titulo_pagar; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_objeto_custo, codigo_empenho, valor, origem, observacao, id_historico) FROM stdin;
9681	96005	9681	9681	1400.0000	\N	Fretes do gado para o abate	9681
9682	96005	9682	9681	700.0000	\N	Fretes da desossa	9681
9691	96003	9681	9681	15000.0000	\N	Adiantamento de fretes do gado	\N
\.

-- Data for Name: demo_carga; Type: TABLE DATA; Schema: korva; Owner: korva_owner
COPY korva.demo_carga (dia) FROM stdin;
2026-12-17
\.

-- Data for Name: depara_natureza_operacao; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.depara_natureza_operacao (id_depara_natureza_operacao, sequencial_categoria_entrada, codigo_natureza_operacao_de, codigo_natureza_operacao_para) FROM stdin;
94611	9461	6102	2102
94612	9461	5353	1353
97101	97101	5353	1353
\.

-- Data for Name: depara_situacao_tributaria; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.depara_situacao_tributaria (id_depara_st, sequencial_categoria_entrada, codigo_st_de, codigo_st_para) FROM stdin;
94611	9461	000	000
94612	9461	40	040
\.

-- Data for Name: depara_situacao_tributaria_ipi; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.depara_situacao_tributaria_ipi (id_depara_st_ipi, sequencial_categoria_entrada, codigo_situacao_ipi_de, codigo_situacao_ipi_para) FROM stdin;
94611	9461	000	49
94612	9461	053	49
\.

-- Data for Name: depara_st_pis_cofins; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.depara_st_pis_cofins (id_depara_st_pis_cofins, sequencial_categoria_entrada, codigo_st_pis_cofins_de, codigo_st_pis_cofins_para) FROM stdin;
94611	9461	01	50
\.

-- Data for Name: destino_abate; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.destino_abate (id_destino_abate, descricao, sigla, ativo) FROM stdin;
\.

-- Data for Name: devolucao_cliente; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, situacao, numero_nota_entrada, observacao, tipo_nota) FROM stdin;
9781	9781	P	\N	MERCADORIA DEVOLVIDA PELO CLIENTE POR ATRASO NA ENTREGA SUPERIOR A 48 HORAS, RECEBIDA NA DOCA 3 E CONFERIDA PELO SETOR DE EXPEDICAO	D
9782	9782	P	\N	\N	D
9783	9783	P	\N	\N	D
9784	9784	P	\N	RETORNO DE MERCADORIA POR DESACORDO COMERCIAL: PRECO FATURADO DIFERENTE DO NEGOCIADO NO PEDIDO, CONFORME E-MAIL DO COMPRADOR	D
9791	9791	P	\N	\N	D
9792	9792	P	\N	\N	D
9793	9793	P	\N	\N	D
9794	9794	P	\N	\N	D
9795	9795	P	\N	\N	D
9861	9861	P	\N	CARNE RECUSADA NA ENTREGA: TEMPERATURA ACIMA DO LIMITE	D
9862	9862	P	\N	DEVOLUCAO PARCIAL DA NF 4390	D
9871	9871	P	\N	\N	D
9872	9872	P	\N	\N	D
9873	9873	P	\N	\N	D
9874	9874	P	\N	\N	D
9875	9875	P	\N	\N	D
9876	9876	P	\N	\N	D
9877	9877	P	\N	\N	D
9891	9891	P	\N	CORTES COM EMBALAGEM VIOLADA NO RECEBIMENTO	D
9892	9892	P	\N	DEVOLUCAO DAS NF 4396 E 4398: PRODUTO FORA DA TEMPERATURA NA ENTREGA	D
99338	9338	A	4038	\N	\N
\.

-- Data for Name: devolucao_cliente_item; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto, quantidade, valor_unitario, peso) FROM stdin;
978101	97801	1	2.000	28.5000	2.000
978102	97801	2	4.000	19.9000	4.000
978103	97801	3	6.000	17.4000	6.000
978104	97801	9781	8.000	11.8000	8.000
978105	97801	1	10.000	28.5000	10.000
978106	97801	2	12.000	19.9000	12.000
978107	97801	3	14.000	17.4000	14.000
978108	97801	9781	16.000	11.8000	16.000
978109	97801	1	18.000	28.5000	18.000
978110	97801	2	20.000	19.9000	20.000
978111	97801	3	22.000	17.4000	22.000
978112	97801	9781	24.000	11.8000	24.000
978113	97801	1	26.000	28.5000	26.000
978114	97801	2	28.000	19.9000	28.000
978115	97801	3	30.000	17.4000	30.000
978116	97801	9781	32.000	11.8000	32.000
978117	97801	1	34.000	28.5000	34.000
978118	97801	2	36.000	19.9000	36.000
978119	97801	3	38.000	17.4000	38.000
978120	97801	9781	40.000	11.8000	40.000
978121	97801	1	42.000	28.5000	42.000
978122	97801	2	44.000	19.9000	44.000
978123	97801	3	46.000	17.4000	46.000
978124	97801	9781	48.000	11.8000	48.000
978125	97801	1	50.000	28.5000	50.000
978126	97801	2	52.000	19.9000	52.000
978127	97801	3	54.000	17.4000	54.000
978128	97801	9781	56.000	11.8000	56.000
978129	97801	1	58.000	28.5000	58.000
978130	97801	2	60.000	19.9000	60.000
978131	97801	3	62.000	17.4000	62.000
978132	97801	9781	64.000	11.8000	64.000
978133	97801	1	66.000	28.5000	66.000
978134	97801	2	68.000	19.9000	68.000
978135	97801	3	70.000	17.4000	70.000
978136	97801	9781	72.000	11.8000	72.000
978201	97803	1	2.000	28.5000	2.000
978202	97803	2	4.000	19.9000	4.000
978203	97803	3	6.000	17.4000	6.000
978204	97803	9781	8.000	11.8000	8.000
978205	97803	1	10.000	28.5000	10.000
978206	97803	2	12.000	19.9000	12.000
978207	97803	3	14.000	17.4000	14.000
978208	97803	9781	16.000	11.8000	16.000
978209	97803	1	18.000	28.5000	18.000
978210	97803	2	20.000	19.9000	20.000
978211	97803	3	22.000	17.4000	22.000
978212	97803	9781	24.000	11.8000	24.000
978213	97803	1	26.000	28.5000	26.000
978214	97803	2	28.000	19.9000	28.000
978215	97803	3	30.000	17.4000	30.000
978216	97803	9781	32.000	11.8000	32.000
978217	97803	1	34.000	28.5000	34.000
978218	97803	2	36.000	19.9000	36.000
978219	97803	3	38.000	17.4000	38.000
978220	97803	9781	40.000	11.8000	40.000
978221	97803	1	42.000	28.5000	42.000
978222	97803	2	44.000	19.9000	44.000
978223	97803	3	46.000	17.4000	46.000
978224	97803	9781	48.000	11.8000	48.000
978225	97803	1	50.000	28.5000	50.000
978226	97803	2	52.000	19.9000	52.000
978227	97803	3	54.000	17.4000	54.000
978228	97803	9781	56.000	11.8000	56.000
978229	97803	1	58.000	28.5000	58.000
978230	97803	2	60.000	19.9000	60.000
978301	97804	1	2.000	28.5000	2.000
978302	97804	2	4.000	19.9000	4.000
978303	97804	3	6.000	17.4000	6.000
978304	97804	9781	8.000	11.8000	8.000
978305	97804	1	10.000	28.5000	10.000
978306	97804	2	12.000	19.9000	12.000
978307	97804	3	14.000	17.4000	14.000
978308	97804	9781	16.000	11.8000	16.000
978309	97804	1	18.000	28.5000	18.000
978310	97804	2	20.000	19.9000	20.000
978311	97804	3	22.000	17.4000	22.000
978312	97804	9781	24.000	11.8000	24.000
978313	97804	1	26.000	28.5000	26.000
978314	97804	2	28.000	19.9000	28.000
978315	97804	3	30.000	17.4000	30.000
978316	97804	9781	32.000	11.8000	32.000
978317	97804	1	34.000	28.5000	34.000
978318	97804	2	36.000	19.9000	36.000
978319	97804	3	38.000	17.4000	38.000
978320	97804	9781	40.000	11.8000	40.000
978321	97804	1	42.000	28.5000	42.000
978322	97804	2	44.000	19.9000	44.000
978323	97804	3	46.000	17.4000	46.000
978324	97804	9781	48.000	11.8000	48.000
978325	97804	1	50.000	28.5000	50.000
978326	97804	2	52.000	19.9000	52.000
978401	97807	1	2.000	28.5000	2.000
978402	97807	2	4.000	19.9000	4.000
978403	97807	3	6.000	17.4000	6.000
978404	97807	9781	8.000	11.8000	8.000
978405	97807	1	10.000	28.5000	10.000
978406	97807	2	12.000	19.9000	12.000
978407	97807	3	14.000	17.4000	14.000
978408	97807	9781	16.000	11.8000	16.000
978409	97807	1	18.000	28.5000	18.000
978410	97807	2	20.000	19.9000	20.000
978411	97807	3	22.000	17.4000	22.000
978412	97807	9781	24.000	11.8000	24.000
978413	97807	1	26.000	28.5000	26.000
978414	97807	2	28.000	19.9000	28.000
978415	97807	3	30.000	17.4000	30.000
978416	97807	9781	32.000	11.8000	32.000
978417	97807	1	34.000	28.5000	34.000
979101	97901	1	2.000	28.5000	2.000
979102	97901	2	4.000	19.9000	4.000
979103	97901	3	6.000	17.4000	6.000
979104	97901	1	8.000	28.5000	8.000
979105	97901	2	10.000	19.9000	10.000
979106	97901	3	12.000	17.4000	12.000
979107	97901	1	14.000	28.5000	14.000
979108	97901	2	16.000	19.9000	16.000
979109	97901	3	18.000	17.4000	18.000
979110	97901	1	20.000	28.5000	20.000
979111	97901	2	22.000	19.9000	22.000
979112	97901	3	24.000	17.4000	24.000
979113	97901	1	26.000	28.5000	26.000
979114	97901	2	28.000	19.9000	28.000
979115	97901	3	30.000	17.4000	30.000
979116	97901	1	32.000	28.5000	32.000
979117	97901	2	34.000	19.9000	34.000
979118	97901	3	36.000	17.4000	36.000
979119	97901	1	38.000	28.5000	38.000
979120	97901	2	40.000	19.9000	40.000
979121	97901	3	42.000	17.4000	42.000
979122	97901	1	44.000	28.5000	44.000
979123	97901	2	46.000	19.9000	46.000
979124	97901	3	48.000	17.4000	48.000
979201	97902	1	2.000	28.5000	2.000
979202	97902	2	4.000	19.9000	4.000
979203	97902	3	6.000	17.4000	6.000
979204	97902	1	8.000	28.5000	8.000
979205	97902	2	10.000	19.9000	10.000
979206	97902	3	12.000	17.4000	12.000
979207	97902	1	14.000	28.5000	14.000
979208	97902	2	16.000	19.9000	16.000
979209	97902	3	18.000	17.4000	18.000
979210	97902	1	20.000	28.5000	20.000
979211	97902	2	22.000	19.9000	22.000
979212	97902	3	24.000	17.4000	24.000
979213	97902	1	26.000	28.5000	26.000
979214	97902	2	28.000	19.9000	28.000
979215	97902	3	30.000	17.4000	30.000
979216	97902	1	32.000	28.5000	32.000
979301	97903	1	2.000	28.5000	2.000
979302	97903	2	4.000	19.9000	4.000
979303	97903	3	6.000	17.4000	6.000
979304	97903	1	8.000	28.5000	8.000
979305	97903	2	10.000	19.9000	10.000
979306	97903	3	12.000	17.4000	12.000
979307	97903	1	14.000	28.5000	14.000
979308	97903	2	16.000	19.9000	16.000
979309	97903	3	18.000	17.4000	18.000
979310	97903	1	20.000	28.5000	20.000
979311	97903	2	22.000	19.9000	22.000
979312	97903	3	24.000	17.4000	24.000
979313	97903	1	26.000	28.5000	26.000
979314	97903	2	28.000	19.9000	28.000
979401	97904	1	2.000	28.5000	2.000
979402	97904	2	4.000	19.9000	4.000
979403	97904	3	6.000	17.4000	6.000
979404	97904	1	8.000	28.5000	8.000
979405	97904	2	10.000	19.9000	10.000
979406	97904	3	12.000	17.4000	12.000
979407	97904	1	14.000	28.5000	14.000
979408	97904	2	16.000	19.9000	16.000
979409	97904	3	18.000	17.4000	18.000
979410	97904	1	20.000	28.5000	20.000
979411	97904	2	22.000	19.9000	22.000
979412	97904	3	24.000	17.4000	24.000
979413	97904	1	26.000	28.5000	26.000
979414	97904	2	28.000	19.9000	28.000
979501	97905	1	2.000	28.5000	2.000
979502	97905	2	4.000	19.9000	4.000
979503	97905	3	6.000	17.4000	6.000
979504	97905	1	8.000	28.5000	8.000
979505	97905	2	10.000	19.9000	10.000
979506	97905	3	12.000	17.4000	12.000
979507	97905	1	14.000	28.5000	14.000
979508	97905	2	16.000	19.9000	16.000
979509	97905	3	18.000	17.4000	18.000
979510	97905	1	20.000	28.5000	20.000
979511	97905	2	22.000	19.9000	22.000
979512	97905	3	24.000	17.4000	24.000
979513	97905	1	26.000	28.5000	26.000
979514	97905	2	28.000	19.9000	28.000
979515	97905	3	30.000	17.4000	30.000
979516	97905	1	32.000	28.5000	32.000
979517	97905	2	34.000	19.9000	34.000
979518	97905	3	36.000	17.4000	36.000
98701	9861	1	2.500	28.5000	\N
98702	9861	2	5.000	19.9000	\N
98703	9861	3	7.500	17.4000	\N
987101	98701	1	2.000	28.5000	2.000
987102	98701	2	4.000	19.9000	4.000
987103	98701	3	6.000	17.4000	6.000
987104	98701	1	8.000	28.5000	8.000
987201	98703	1	2.000	28.5000	2.000
987202	98703	2	4.000	19.9000	4.000
987203	98703	3	6.000	17.4000	6.000
987301	98704	1	2.000	28.5000	2.000
987302	98704	2	4.000	19.9000	4.000
987303	98704	3	6.000	17.4000	6.000
987401	98705	1	2.000	28.5000	2.000
987402	98705	2	4.000	19.9000	4.000
987403	98705	3	6.000	17.4000	6.000
987404	98705	1	8.000	28.5000	8.000
987405	98705	2	10.000	19.9000	10.000
987406	98705	3	12.000	17.4000	12.000
987407	98705	1	14.000	28.5000	14.000
987408	98705	2	16.000	19.9000	16.000
987409	98705	3	18.000	17.4000	18.000
987410	98705	1	20.000	28.5000	20.000
987411	98705	2	22.000	19.9000	22.000
987412	98705	3	24.000	17.4000	24.000
987413	98705	1	26.000	28.5000	26.000
987414	98705	2	28.000	19.9000	28.000
987415	98705	3	30.000	17.4000	30.000
987416	98705	1	32.000	28.5000	32.000
987417	98705	2	34.000	19.9000	34.000
987418	98705	3	36.000	17.4000	36.000
987419	98705	1	38.000	28.5000	38.000
987501	98706	1	2.000	28.5000	2.000
987502	98706	2	4.000	19.9000	4.000
987601	98713	1	2.000	28.5000	2.000
987602	98713	2	4.000	19.9000	4.000
987603	98713	3	6.000	17.4000	6.000
987701	98720	1	2.000	28.5000	2.000
987702	98720	2	4.000	19.9000	4.000
987703	98720	3	6.000	17.4000	6.000
987704	98720	1	8.000	28.5000	8.000
987705	98720	2	10.000	19.9000	10.000
98801	9862	1	2.500	28.5000	\N
98802	9862	2	5.000	19.9000	\N
98803	9862	3	7.500	17.4000	\N
98804	9862	1	10.000	28.5000	\N
98805	9862	2	12.500	19.9000	\N
98806	9862	3	15.000	17.4000	\N
98807	9862	1	17.500	28.5000	\N
98808	9862	2	20.000	19.9000	\N
98809	9862	3	22.500	17.4000	\N
98810	9862	1	25.000	28.5000	\N
98811	9862	2	27.500	19.9000	\N
98812	9862	3	30.000	17.4000	\N
98813	9862	1	32.500	28.5000	\N
98814	9862	2	35.000	19.9000	\N
98815	9862	3	37.500	17.4000	\N
98816	9862	1	40.000	28.5000	\N
98817	9862	2	42.500	19.9000	\N
98818	9862	3	45.000	17.4000	\N
98819	9862	1	47.500	28.5000	\N
98820	9862	2	50.000	19.9000	\N
98821	9862	3	52.500	17.4000	\N
98822	9862	1	55.000	28.5000	\N
98911	9891	1	1.000	28.5000	6.200
98912	9891	2	2.000	19.9000	12.400
98913	9891	3	3.000	17.4000	18.600
98914	9891	1	4.000	28.5000	24.800
98915	9891	2	5.000	19.9000	31.000
98921	9892	9891	8.000	62.9000	8.000
98922	9892	9892	10.000	44.5000	10.000
98923	9892	9893	4.000	38.9000	4.000
\.

-- Data for Name: devolucao_cliente_item_lote; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.devolucao_cliente_item_lote (id_devolucao_cliente_item_lote, id_devolucao_cliente_item, sequencial_conta_corrente, numero_lote) FROM stdin;
989211	98921	989211	L261209-11
989212	98921	989212	L261209-12
989221	98922	989221	L261209-21
989222	98922	989222	L261209-22
989231	98923	989231	L261209-31
989232	98923	989232	L261209-32
\.

-- Data for Name: devolucao_cliente_nota; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida) FROM stdin;
97801	9781	97801
97802	9781	97802
97803	9782	97803
97804	9783	97804
97805	9783	97805
97806	9783	97806
97807	9784	97807
97901	9791	97901
97902	9792	97902
97903	9793	97903
97904	9794	97904
97905	9795	97905
9861	9861	9860
9862	9862	9860
98701	9871	98701
98702	9871	98702
98703	9872	98703
98704	9873	98704
98705	9874	98705
98706	9875	98706
98707	9875	98707
98708	9875	98708
98709	9875	98709
98710	9875	98710
98711	9875	98711
98712	9875	98712
98713	9876	98713
98714	9876	98714
98715	9876	98715
98716	9876	98716
98717	9876	98717
98718	9876	98718
98719	9876	98719
98720	9877	98720
9891	9891	9890
9892	9892	9891
9893	9892	9892
\.

-- Data for Name: devolucao_pedido; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido, data, sequencial_nota_saida, codigo_motivo_devolucao, tipo_devolucao, sequencial_pedido_abatimento, usuario) FROM stdin;
\.

-- Data for Name: devolucao_pedido_instrucao; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.devolucao_pedido_instrucao (id_devolucao_pedido, sequencial_instrucao_receber) FROM stdin;
\.

-- Data for Name: devolucao_pedido_pagar; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.devolucao_pedido_pagar (id_devolucao_pedido_pagar, id_devolucao_pedido, sequencial_titulo_pagar) FROM stdin;
\.

-- Data for Name: devolucao_pedido_produto; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.devolucao_pedido_produto (id_devolucao_pedido, sequencial_produto) FROM stdin;
\.

-- Data for Name: devolucao_pedido_refaturado; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.devolucao_pedido_refaturado (id_devolucao_pedido, sequencial_pedido, id_devolucao_pedido_refaturado) FROM stdin;
\.

-- Data for Name: disponibilidade_equipe_venda; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.disponibilidade_equipe_venda (id_disponibilidade_produto, id_equipe_venda, quantidade_inicial, quantidade_realocada, vendido) FROM stdin;
57901	1	300.000	0.000	120.000
57902	1	200.000	50.000	75.000
\.

-- Data for Name: disponibilidade_produto; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.disponibilidade_produto (id_disponibilidade_produto, id_disponibilidade_venda, sequencial_produto) FROM stdin;
57901	5790	5790
57902	5790	5791
57903	5790	5792
57904	5790	5793
57905	5790	5794
\.

-- Data for Name: disponibilidade_regiao; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.disponibilidade_regiao (id_disponibilidade_produto, sequencial_regiao_venda, quantidade_inicial, quantidade_realocada, vendido) FROM stdin;
57901	1	800.000	120.000	545.500
57902	1	400.000	0.000	412.000
57903	1	150.000	30.000	60.000
57904	1	0.000	90.000	0.000
57905	1	250.000	-20.000	35.000
\.

-- Data for Name: disponibilidade_venda; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.disponibilidade_venda (id_disponibilidade_venda, codigo_empresa, data) FROM stdin;
5790	5	2026-12-17 00:00:00
\.

-- Data for Name: distribuicao_marchant; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.distribuicao_marchant (id_distribuicao_marchant, codigo_cliente, sequencial_pedido, sequencial_condicao_pagamento, id_especie_cobranca) FROM stdin;
1	1	5851	8502	\N
\.

-- Data for Name: distribuicao_marchant_item; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.distribuicao_marchant_item (id_distribuicao_marchant_item, id_distribuicao_marchant, sequencial_produto, quantidade, valor_unitario, peso_marchant) FROM stdin;
1	1	1	4.000	18.5000	\N
\.

-- Data for Name: distribuicao_pedido; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.distribuicao_pedido (id_distribuicao_pedido, sequencial_pedido) FROM stdin;
97501	97503
\.

-- Data for Name: divergencia_homologacao_boleto; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.divergencia_homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca, sequencial_titulo_receber, campo_alterado, valor_antigo, valor_novo, sessao) FROM stdin;
\.

-- Data for Name: divergencia_xml; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.divergencia_xml (id_divergencia_xml, data_importacao, usuario_importacao, chave_nfe, codigo_empresa, codigo_retorno_sefaz) FROM stdin;
96601	2026-12-17	DEMO	35260344556677004505550010000074631123456786	3	96601
96602	2026-12-17	DEMO	35260344556677004505550010000074631123456786	3	96602
\.

-- Data for Name: divergencias_sefaz; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.divergencias_sefaz (codigo_retorno_sefaz, descricao_sefaz) FROM stdin;
96601	Valor do ICMS da nota difere do XML autorizado
96602	CFOP do item não confere com o XML
\.

-- Data for Name: documentos_transportadora; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.documentos_transportadora (codigo_empresa, id_entidade, id_modelo_documento) FROM stdin;
\.

-- Data for Name: ean_homologado; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.ean_homologado (id_ean_homologado, codigo_empresa, prefixo_contrato, faixa_inicial, faixa_final, padrao) FROM stdin;
\.

-- Data for Name: embalagem; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.embalagem (id_embalagem, descricao, peso) FROM stdin;
99721	CAIXA PAPELAO	0.500
\.

-- Data for Name: emissao_receituario; Type: TABLE DATA; Schema: korva_agr; Owner: korva_owner
COPY korva_agr.emissao_receituario (id_emissao_receituario, id_item_saida_produto, id_receituario, id_agronomo_art, numero_receita, data_emissao) FROM stdin;
\.

-- Data for Name: empenho; Type: TABLE DATA; Schema: korva_ger; Owner: korva_owner
COPY korva_ger.empenho (codigo_empenho, descricao, sequencial_grupo_empenho, ativo, tipo_empenho_financeiro, codigo_conta_contabil) FROM stdin;
1	Receita de vendas	1	1	1	\N
9131	Fretes sobre compras	\N	1	1	\N
96401	MANUTENÇÃO DE MÁQUINAS	96401	1	1	96401
96402	FRETES E CARRETOS	96401	1	1	96402
96501	Insumos de laticínios	\N	1	1	\N
96502	Manutenção de câmaras	\N	1	1	\N
9681	Fretes sobre compras	9680	1	1	\N
9682	Manutenção industrial	9680	1	1	\N
9691	Energia elétrica	9680	1	1	\N
9692	Manutenção de câmaras	9680	1	1	\N
9693	Tarifas bancárias	9680	1	1	\N
9694	Despesas gerais	9680	1	1	\N
9695	Material de limpeza	9680	1	1	\N
99701	FRETES SOBRE VENDAS	99701	1	1	\N
99702	RECEITA DE FRETES	99701	1	1	\N
\.

-- Data for Name: empenho_conta; Type: TABLE DATA; Schema: korva_ger; Owner: korva_owner
COPY korva_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo, codigo_conta_contabil) FROM stdin;
96401	3	0	96401
96402	3	0	96402
9681	1	9681	\N
9681	1	9682	\N
9681	3	9681	\N
9682	1	9683	\N
9691	3	9681	96910
9692	3	9682	96920
9692	3	9683	96920
9693	3	9681	96930
9695	3	9683	96950
\.

-- Data for Name: empresa; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, ramo_atividade, logotipo, cgc, codigo_pais, cep, smtp, pop3, porta, mail_faturamento_saida, senha_faturamento, possui_conexao_segura_ssl, utiliza_autenticacao_servidor, gravar_senha_autenticacao, id_pais, sif, uf, endereco, numero, bairro, cidade, fone, fax, home_page, inscricao_estadual, email_financeiro, estabelecimento_origem, tipo_pessoa, complemento, codigo_municipio, codigo_uf, inscricao_estadual_st, inscricao_municipal, cnae, codigo_indice, codigo_historico_recebimento, incide_ipi, deduz_icms_pis, deduz_icms_cofins, deduz_fecp_base_pis, deduz_fecp_base_cofins, exige_beneficio_fiscal_icms, incidencia_trib_pis_cofins, codigo_objeto_custo) FROM stdin;
1	Frigorífico Demonstração Ltda	Frigorífico Demo	11222333000181	FRIG	\N	11222333000181	55	79000-000	\N	\N	\N	\N	\N	\N	\N	\N	1	1207	MS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	\N	\N	\N	\N	\N	\N	1	11	0	\N	\N	\N	\N	0	2	\N
18	Frigorífico Demonstração Rotas Ltda	Frigorífico Rotas	33222111000100	FRIG	\N	33.222.111/0001-00	55	79002000	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	MS	Av. Duque de Caxias	1800	Centro	CAMPO GRANDE	(67) 3321-1800	\N	\N	283456787	\N	\N	J	\N	5002704	50	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N
2	Agropecuária Demonstração Ltda	Korva Agro	11222333000262	AGRI	\N	11.222.333/0002-62	55	75900-000	\N	\N	\N	\N	\N	\N	\N	\N	1	1357	GO	Av. Presidente Vargas	1500	Centro	Rio Verde	(64) 3622-1000	(64) 3622-1001	\N	10.123.456-7	\N	\N	J	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N
3	Frigorífico Demonstração Norte Ltda	Frigorífico Norte	33222111000100	FRIG	\N	33.222.111/0001-00	55	79002-000	\N	\N	\N	\N	\N	\N	\N	\N	1	1234	MS	Av. Duque de Caxias	1500	Centro	CAMPO GRANDE	(67) 3321-1000	\N	\N	283456787	\N	\N	J	\N	5002704	50	\N	118822	\N	\N	\N	0	1	1	\N	\N	1	\N	\N
4	Frigorífico Expedição Demonstração Ltda	Expedição Demo	11222333000505	FRIG	\N	11222333000505	55	79000-000	\N	\N	\N	\N	\N	\N	\N	\N	\N	2911	MS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N
44	Frigorífico Carregamento Demonstração Ltda	Carregamento Demo	11222333004411	FRIG	\N	11222333004411	55	79000-000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	MS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N
45	Frigorífico Cortes Demonstração Ltda	Cortes Demo	11222333004500	FRIG	\N	11222333004500	55	79000-000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	MS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N
5	Frigorífico Marchant Demonstração Ltda	Marchant Quantidade	11222333000343	FRIG	\N	11222333000343	55	79000-000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	MS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N
56	Frigorífico Multi CT-e Demonstração Ltda	Multi CT-e Demo	11222333005655	FRIG	\N	11222333005655	55	79002000	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	MS	Rua das Indústrias	560	Centro	CAMPO GRANDE	\N	\N	\N	283000056	\N	\N	J	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N
58	Frigorífico Ravex Demonstração Ltda	Ravex Demo	11222333005817	FRIG	\N	11222333005817	55	79000-000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	MS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N
59	Frigorífico Monitoramento Demonstração Ltda	Monitoramento Demo	11222333005906	FRIG	\N	11222333005906	55	79000-000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	MS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N
6	Frigorífico Marchant Peso Ltda	Marchant Peso	11222333000424	FRIG	\N	11222333000424	55	79000-000	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	MS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N
60	Frigorífico Trafegus Demonstração Ltda	Trafegus Demo	11222333006031	FRIG	\N	11222333006031	55	79002-000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	MS	Rua das Indústrias	600	Centro	CAMPO GRANDE	\N	\N	\N	\N	\N	\N	J	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N
7	Cooperativa Agrícola Demonstração	Coop Demo	11222333000696	AGRO	\N	11.222.333/0006-96	55	75900-000	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	GO	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N
71	Frigorífico Frete Automático Ltda	Frete Automático	11222333007194	FRIG	\N	11222333007194	55	79804-970	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	MS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N
\.

-- Data for Name: empresa; Type: TABLE DATA; Schema: korva_pdv; Owner: korva_owner
COPY korva_pdv.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, inscricao_estadual, endereco, numero, bairro, codigo_ibge_cidade, cidade, uf, cep, fone, regime_tributario) FROM stdin;
3	Frigorífico Três Demonstração Ltda	Casa de Carnes Três	33.222.111/0001-00	28.345.678-9	Av. Afonso Pena	1500	Centro	5002704	Campo Grande	MS	79002-070	(67) 3321-1000	3
\.

-- Data for Name: empresa_beneficio_icms; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.empresa_beneficio_icms (codigo_empresa, codigo_situacao_tributaria, codigo_beneficio) FROM stdin;
3	000	MS800001
\.

-- Data for Name: endereco_almoxarifado; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.endereco_almoxarifado (id_endereco_almoxarifado, id_camara, descricao) FROM stdin;
4011	401	C1-A01
4012	401	C1-A02
4021	402	SEP-01
45011	4501	C1-A01
\.

-- Data for Name: entidade; Type: TABLE DATA; Schema: korva_pdv; Owner: korva_owner
COPY korva_pdv.entidade (id_entidade, razao_social, cpf_cnpj) FROM stdin;
1	Rede Adquirência S.A.	01027000000148
\.

-- Data for Name: entidade; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.entidade (id_entidade, nome, ativa, codigo_entidade, cpf_cnpj, tipo_entidade, rg_inscricao, endereco, numero, bairro, cidade, cep, uf, fone, fantasia, inscricao_municipal, simples_nacional, id_pais) FROM stdin;
11561	Transportes Multi Ltda	1	11561	44555666005655	J	283100056	Avenida Marcelino Pires	1500	Centro	\N	79800000	MS	\N	Transportes Multi	\N	0	\N
11562	João Carreteiro	1	11562	52998224725	F	\N	Rua dos Motoristas	10	Centro	\N	79002000	\N	\N	João Carreteiro	\N	0	\N
11563	Supermercado Multi Campo Grande	1	11563	22333444005655	J	283200056	Avenida Afonso Pena	2000	Centro	\N	79002000	\N	\N	Multi CG	\N	0	\N
11564	Açougue Multi Dourados	1	11564	22333444015618	J	283300056	Rua Hayel Bon Faker	300	Centro	\N	79800000	\N	\N	Multi Dourados	\N	0	\N
11565	Restaurante Multi	1	11565	22333444025680	J	283400056	Rua 14 de Julho	88	Centro	\N	79002000	\N	\N	Multi Restaurante	\N	0	\N
11583	Casa de Carnes Ravex Ltda	1	11583	22333444025842	J	\N	\N	\N	\N	\N	\N	\N	(67) 3422-5800	\N	\N	0	\N
11601	Transportes Trafegus Ltda	1	11601	44555666006031	J	\N	\N	\N	\N	\N	\N	\N	\N	Transportes Trafegus	\N	0	\N
11602	Pedro Motorista	1	11602	11144477735	F	\N	\N	\N	\N	\N	\N	\N	\N	Pedro Motorista	\N	0	\N
11603	Paulo Ajudante	1	11603	39053344705	F	\N	\N	\N	\N	\N	\N	\N	\N	Paulo Ajudante	\N	0	\N
116501	Antônio Criador	1	\N	529.982.247-25	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
1301	Supermercado Exemplo Ltda	1	1301	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
70001	Supermercado Bom Preço Ltda	1	1	11222333000262	\N	283456789	Av. Afonso Pena	1200	Centro	Campo Grande	79002-000	MS	(67) 3321-4455	Bom Preço	\N	0	\N
70002	Açougue Boi Gordo ME	1	2	11222333000343	\N	\N	\N	\N	\N	Campo Grande	79002-000	MS	\N	Boi Gordo	\N	0	\N
70003	Rede Carne Nobre S.A.	1	3	11222333000424	\N	283456789	Rua Augusta	900	Centro	São Paulo	01305-000	SP	(67) 3321-4455	Carne Nobre	\N	0	\N
70004	Churrascaria Fogo Bravo Ltda	1	4	11222333000505	\N	\N	\N	\N	\N	Dourados	79002-000	MS	\N	Fogo Bravo	\N	0	\N
70014	Harbour Meat Trading Co.	1	14	\N	\N	\N	\N	\N	\N	Hong Kong	79002-000	EX	\N	\N	\N	0	\N
70031	Casa de Carnes Marchant Ltda	1	31	\N	\N	\N	\N	\N	\N	Campo Grande	79002-000	MS	\N	Marchant	\N	0	\N
70100	Carlos Mendes Representações	1	100	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	Carlos	\N	0	\N
70101	João da Silva	1	101	529.982.247-25	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
70102	Pedro Souza	1	102	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
70130	Marcos Agenciamentos	1	130	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	Marcos	\N	0	\N
70201	Transportes Pantanal Ltda	1	201	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
70202	Rodoviário Cerrado S.A.	1	202	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
79101	Frigorífico Demonstração Norte Ltda	1	9101	33.222.111/0001-00	\N	283456787	Av. Duque de Caxias	1500	Centro	CAMPO GRANDE	\N	MS	6733211000	\N	\N	0	\N
79102	Supermercado Exemplo Ltda	1	9102	11222333001315	\N	281234566	\N	\N	\N	\N	\N	MS	\N	\N	\N	0	\N
79103	Atacado Paulista Ltda	1	9103	44555666000181	\N	110042490114	\N	\N	\N	\N	\N	SP	\N	\N	\N	0	\N
79105	Transportes Parceiros Ltda	1	9105	55666777000181	\N	283999990	Rua Hayel Bon Faker	2100	\N	DOURADOS	\N	MS	6734210000	\N	\N	0	\N
79106	Posto Rodovia Ltda	1	9106	66777888000181	\N	283888880	BR-262 Km 360	S/N	\N	TERENOS	\N	MS	6732461000	\N	\N	0	\N
79870	Açougue Central Goiano Ltda	1	9870	45678901000175	\N	\N	\N	\N	\N	\N	74043011	GO	\N	\N	\N	0	\N
79871	Maria Aparecida Souza	1	9871	52998224725	\N	\N	\N	\N	\N	\N	74110090	GO	\N	\N	\N	0	\N
79901	Distribuidora Rio de la Plata S.A.	1	9901	\N	\N	\N	Av. 18 de Julio	1450	Centro	Montevideo	79002-000	EX	\N	Rio de la Plata	\N	0	\N
880013	Supermercado Exemplo Ltda	1	13	11222333001315	\N	\N	\N	\N	\N	Campo Grande	79002-000	MS	\N	\N	\N	0	\N
880021	José da Lavoura	1	21	123.456.789-09	\N	\N	\N	\N	\N	Rio Verde	75900-000	GO	\N	\N	\N	0	\N
885790	Casa de Carnes Pantanal Ltda	1	5790	45790001000115	\N	\N	Rua Barão do Rio Branco	1450	Centro	Campo Grande	79002-000	MS	(67) 3321-4455	\N	\N	0	\N
885791	Mercado Serra Azul Ltda	1	5791	45791001000130	\N	\N	Av. Marcelino Pires	2100	Jardim Caramuru	Dourados	79800-001	MS	(67) 3422-1188	\N	\N	0	\N
913411	Supermercado Bom Preço	1	913411	\N	J	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
913412	Supermercado Bom Preço - Filial	1	913412	\N	J	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
96101	Frigorífico Paraná	1	96101	44556679610160	J	\N	\N	\N	\N	\N	\N	PR	\N	\N	\N	0	\N
96201	Doceria Paulista	1	96201	44556679620122	J	\N	\N	\N	\N	\N	\N	SP	\N	\N	\N	0	\N
96501	Pecuarista Campo Bom	1	\N	96501000191	F	\N	\N	\N	\N	\N	\N	MS	\N	\N	\N	0	\N
9691	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
9692	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
97601	Restaurante Brasa Viva Ltda	1	97601	48391726000129	\N	\N	\N	\N	\N	Campo Grande	79002-000	MS	\N	Brasa Viva	\N	0	\N
97602	Marcos Antunes Representações	1	97602	52730419000100	\N	\N	\N	\N	\N	Campo Grande	\N	MS	\N	Marcos Antunes	\N	0	\N
98501	Pecuária Campo Alegre	1	98501	\N	J	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
98502	Posto Pantanal	1	98502	\N	J	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
986101	Mercado Bom Preço Ltda	1	86101	33444558610100	\N	\N	\N	\N	\N	CAMPINAS	13010-100	SP	\N	Mercado Bom Preço	\N	0	\N
986102	Casa de Carnes Duas Tabelas Ltda	1	86102	33444558610290	\N	\N	\N	\N	\N	CAMPINAS	13010-100	SP	\N	Duas Tabelas	\N	0	\N
986103	Açougue Sem Região Ltda	1	86103	33444558610371	\N	\N	\N	\N	\N	CAMPINAS	13010-100	SP	\N	Sem Região	\N	0	\N
986104	Empório CEP Sem Cidade Ltda	1	86104	33444558610452	\N	\N	\N	\N	\N	CAMPINAS	13999-999	SP	\N	CEP Sem Cidade	\N	0	\N
986105	Frigobar Sem Inscrição Ltda	1	86105	33444558610533	\N	\N	\N	\N	\N	CAMPINAS	13010-100	SP	\N	Sem Inscrição	\N	0	\N
986106	Açougue Sem Resposta Ltda	1	86106	33444558610614	\N	\N	\N	\N	\N	CAMPINAS	13010-100	SP	\N	Sem Resposta	\N	0	\N
986121	Rede Sul Carnes Matriz Ltda	1	86121	44555666000181	\N	\N	\N	\N	\N	CAMPINAS	13010-100	SP	\N	Rede Sul Matriz	\N	0	\N
986122	Rede Sul Carnes Filial Centro Ltda	1	86122	44555666000262	\N	\N	\N	\N	\N	CAMPINAS	13010-100	SP	\N	Rede Sul Centro	\N	0	\N
986123	Açougue Limite Diário Ltda	1	86123	44555667000126	\N	\N	\N	\N	\N	CAMPINAS	13010-100	SP	\N	Limite Diário	\N	0	\N
986131	Rede Norte Carnes Matriz Ltda	1	86131	44555668000170	\N	\N	\N	\N	\N	CAMPINAS	13010-100	SP	\N	Rede Norte Matriz	\N	0	\N
986132	Rede Norte Carnes Loja Centro Ltda	1	86132	44555668000251	\N	\N	\N	\N	\N	CAMPINAS	13010-100	SP	\N	Norte Centro	\N	0	\N
986133	Rede Norte Carnes Loja Shopping Ltda	1	86133	44555668000332	\N	\N	\N	\N	\N	CAMPINAS	13010-100	SP	\N	Norte Shopping Iguatemi	\N	0	\N
986134	Rede Norte Carnes Loja Bairro Ltda	1	86134	44555668000413	\N	\N	\N	\N	\N	CAMPINAS	13010-100	SP	\N	Norte Bairro	\N	0	\N
986135	Rede Norte Carnes Loja Rodovia Ltda	1	86135	44555668000502	\N	\N	\N	\N	\N	CAMPINAS	13010-100	SP	\N	Norte Rodovia	\N	0	\N
986136	Frigo Manaus Distribuidora Ltda	1	86136	44555668000685	\N	\N	\N	\N	\N	MANAUS	69005-010	AM	\N	Frigo Manaus	\N	0	\N
986141	Açougue Em Atraso Ltda	1	86141	44555668000170	\N	\N	\N	\N	\N	CAMPINAS	13010-100	SP	\N	Em Atraso	\N	0	\N
986151	Mercado Bom Limite Ltda	1	86151	44555668005130	\N	\N	\N	\N	\N	Campo Grande	79002-000	MS	\N	Bom Limite	\N	0	\N
99301	Pecuária Três Lagoas	1	99301	44556677000186	J	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N
99302	Embalagens Pantanal	1	99302	\N	J	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
99303	Transportes Serra Azul	1	99303	44556677000348	J	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
99304	Frigorífico Velho	0	99304	\N	J	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
99321	Cerealista Irmãos Prado (matriz)	1	99321	\N	J	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	1
99322	Cerealista Irmãos Prado (antiga)	0	99322	\N	J	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	1
99323	Sebastião Ribeiro	1	99323	\N	F	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	1
99324	Transportes Pantaneiro	0	99324	\N	J	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	1
99331	Agropecuária Rio Verde	1	99331	\N	J	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
99332	Agropecuária Rio Verde - Filial	1	99332	\N	J	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
99352	Sítio Boa Esperança	1	99352	52998224725	F	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
99381	Moinho São Jorge	1	99381	44556677038159	J	\N	\N	\N	\N	\N	\N	MS	\N	\N	\N	0	\N
99444	Higiplan Serviços de Limpeza	1	99444	\N	J	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
99445	Hamburg Maschinen GmbH	1	99445	\N	J	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
99446	Comercial Importadora Pantanal	1	99446	\N	J	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
99461	Laticínios Vale Verde	1	99461	44556677004505	J	\N	\N	\N	\N	\N	\N	SP	\N	\N	\N	0	\N
99462	Transportes Vale Verde	1	99462	44556677004688	J	\N	\N	\N	\N	\N	\N	MS	\N	\N	\N	0	\N
99701	FRIGORIFICO DEMONSTRACAO LTDA	1	\N	11.222.333/0001-81	J	283344556	RODOVIA MS-156 KM 12	S/N	\N	DOURADOS	79002-000	MS	(67) 3411-2000	FRIGODEMO	\N	0	\N
99702	DISTRIBUIDORA PAULISTA DE CARNES LTDA	1	\N	33.845.172/0001-15	J	110042490114	AVENIDA DO ESTADO	4100	\N	SAO PAULO	01305-000	SP	(11) 3311-4000	DIPACAR	\N	0	\N
99703	ERNESTO LIMA	1	\N	529.982.247-25	E	283001122	ESTRADA DA BOA VISTA	KM 8	\N	DOURADOS	\N	MS	(67) 99911-2233	FAZENDA BOA VISTA	\N	0	\N
99704	FRIGORIFICO EXPEDICAO DEMONSTRACAO LTDA - FROTA	1	\N	11.222.333/0005-05	J	283344599	RODOVIA MS-156 KM 13	S/N	\N	DOURADOS	\N	MS	(67) 3411-2100	FROTA DEMO	\N	0	\N
99705	MERCADO CUIABANO DE CARNES LTDA	1	\N	27.193.546/0001-62	J	133445566	AVENIDA FERNANDO CORREA	1200	\N	CUIABA	79002-000	MT	(65) 3322-1100	MERCACARNE	\N	0	\N
99711	FRIGORIFICO DEMONSTRACAO LTDA	1	\N	11222333000181	J	\N	RODOVIA MS-156 KM 12	S/N	\N	DOURADOS	79804970	MS	\N	FRIGODEMO	\N	0	\N
99721	FRIGORIFICO FRETE AUTOMATICO LTDA	1	\N	11222333007194	J	\N	RODOVIA MS-156 KM 14	S/N	\N	DOURADOS	79804970	MS	\N	FRETE AUTOMATICO	\N	0	\N
\.

-- Data for Name: entidade_email; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) FROM stdin;
1	79102	FA	fiscal@supermercadoexemplo.com.br
1301	1301	FA	fiscal@supermercadoexemplo.com.br
1302	1301	FA	nfe@supermercadoexemplo.com.br
1303	1301	CO	compras@supermercadoexemplo.com.br
9901	880013	FA	expedicao@supermercadoexemplo.com.br
9902	70201	CO	trafego@transportespantanal.com.br
9951	70002	FI	financeiro@boigordo.com.br
\.

-- Data for Name: entrada_nota_devolucao; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.entrada_nota_devolucao (id_entrada_nota_devolucao, sequencial_nota_entrada, id_nota_devolucao) FROM stdin;
\.

-- Data for Name: entrada_transferencia; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.entrada_transferencia (id_entrada_transferencia, sequencial_nota_entrada, sequencial_nota_saida) FROM stdin;
\.

-- Data for Name: envio_arquivo_faturamento; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.envio_arquivo_faturamento (id_envio_arquivo_faturamento, sequencial_pedido, situacao_envio, arquivo) FROM stdin;
\.

-- Data for Name: equipamento; Type: TABLE DATA; Schema: korva_fro; Owner: korva_owner
COPY korva_fro.equipamento (codigo_equipamento, descricao_equipamento, placa, capacidade_carga, codigo_tipo, ativo_inativo, numero_placa, placa_carreta, uf_placa, condicao_equipamento, tara, rntrc, codigo_marca, id_integracao_trafegus, tipo_rodado, renavam, tipo_carroceria, capacidade_m3, data_aquisicao, codigo_proprietario, id_integracao_ravex, numero_patrimonio, id_bem, codigo_modelo) FROM stdin;
1	Volvo FH 540 baú frigorífico	ABC1D23	28000.000	65	A	ABC1D23	\N	MS	P	8500	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
11561	CAVALO MECÂNICO MULTI	MCT1A56	32000.000	11561	A	MCT-1A56	\N	MS	\N	\N	45600056	\N	\N	03	00112233445	02	\N	\N	\N	\N	\N	\N	\N
11562	CARRETA MULTI 1	MCT2B56	0.000	11562	A	MCT2B56	\N	MS	\N	\N	45600056	\N	\N	00	00112233446	02	\N	\N	\N	\N	\N	\N	\N
11563	CARRETA MULTI 2	MCT3C56	0.000	11563	A	MCT 3C56	\N	MS	\N	\N	45600056	\N	\N	00	00112233447	02	\N	\N	\N	\N	\N	\N	\N
1158	CAMINHÃO TRUCK RAVEX	RVX1E58	\N	\N	A	\N	\N	\N	\N	\N	\N	\N	\N	03	\N	\N	\N	\N	1158	5803	\N	\N	\N
11584	TRUCK FRIGORÍFICO ROTA	ABC 1234	\N	11584	A	ABC1234	\N	\N	\N	8501	\N	\N	\N	03	\N	\N	\N	\N	11584	\N	F-58	\N	\N
1159	CAMINHÃO TRUCK MONITORADO	MON1F59	\N	\N	A	\N	\N	\N	\N	\N	\N	\N	\N	03	\N	\N	\N	\N	\N	\N	\N	\N	\N
1160	CAMINHÃO TRUCK TRAFEGUS	TRF1G60	\N	\N	A	TRF1G60	\N	MS	\N	\N	\N	\N	\N	01	\N	\N	\N	\N	\N	\N	\N	\N	\N
2	Scania R450 carreta	XYZ9K87	32000.000	\N	A	XYZ9K87	CAR2B34	\N	P	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99701	CAMINHAO SCANIA R450 FRIGORIFICO	RVA2E47	\N	\N	A	RVA2E47	QAZ7B12	MS	\N	\N	045871236	99701	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99702	CAMINHAO VOLVO FH 460 BAU	HQW4C81	\N	\N	A	HQW4C81	\N	MS	\N	\N	\N	99702	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
\.

-- Data for Name: equipe_venda; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.equipe_venda (id_equipe_venda, codigo_equipe_venda, descricao) FROM stdin;
1	10	Equipe Atacado
2	20	Equipe Varejo
97600	976	Equipe Food Service
\.

-- Data for Name: equipe_venda_membro; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.equipe_venda_membro (id_equipe_venda, codigo_representante) FROM stdin;
1	10
97600	97601
\.

-- Data for Name: equipe_venda_usuario; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.equipe_venda_usuario (id_equipe_venda, username, visualiza_pedido_equipe) FROM stdin;
1	DEMO	1
2	DEMO	1
97600	DEMO	0
\.

-- Data for Name: especie_cobranca; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, impressao_vencimento_fat, valor_minimo, taxa_adicional, multa, percentual_mora_diaria, nao_emite_boleto_faturamento, tipo_identificador_boleto, cobranca_registrada, codigo_carteira, codigo_banco, valor_minimo_boleto, sequencial_especie_titulo, codigo_empenho, cnpj_adquirente, valida_minimo_parcelas, valor_minimo_parcela, tipo_integracao_api, id_integracao_api, id_auto_texto_integracao, cobranca_eletronica) FROM stdin;
1	Boleto	CO	\N	\N	\N	2.0000	0.0330	\N	\N	\N	09	237	\N	1	1	\N	0	\N	\N	\N	\N	1
2	Duplicata	CA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2	1	\N	0	\N	\N	\N	\N	\N
3	Boleto Itaú	CO	\N	\N	\N	2.0000	0.0500	\N	\N	\N	\N	341	\N	1	1	\N	0	\N	\N	\N	\N	1
4	Cartão	CT	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N
5	Cartão Checkout	CT	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	1	90	\N	\N
91341	Boleto	BL	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N
91342	Cartão de crédito	CT	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N
\.

-- Data for Name: especie_cobranca_cliente; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.especie_cobranca_cliente (codigo_cliente, id_especie_cobranca, padrao) FROM stdin;
86101	1	1
86105	1	1
86106	1	1
\.

-- Data for Name: especie_cobranca_repres; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.especie_cobranca_repres (codigo_representante, id_especie_cobranca, pedido_minimo) FROM stdin;
10	1	\N
10	2	500.00
10	4	\N
10	5	\N
30	1	\N
30	2	\N
97601	1	\N
97601	2	\N
990	1	\N
\.

-- Data for Name: especie_comissao; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.especie_comissao (id_especie_comissao, nome, operacao, gerar_titulo) FROM stdin;
91341	Comissão de compra	\N	0
97601	Comissão sobre venda	C	0
97602	Estorno por devolução	D	0
\.

-- Data for Name: especie_gado; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.especie_gado (id_especie_gado, id_grupo_especie) FROM stdin;
116501	116501
\.

-- Data for Name: especie_movimento; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) FROM stdin;
CRE	Crédito em conta	C
DEB	Débito em conta	D
DEP	Depósito	C
\.

-- Data for Name: especie_titulo; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, remessa_bancaria, obrigatorio_rateio_custo_pagar, necessita_aprovacao, id_tipo_alcada) FROM stdin;
1	BL	Boleto	1	0	0	\N
2	DM	Duplicata Mercantil	\N	0	0	\N
96	DUP	Duplicata a Pagar	\N	0	0	\N
97	TIT	Título	\N	0	0	\N
98	REC	Recibo	\N	0	0	\N
99	CH	Cheque pré-datado	\N	0	0	\N
9964	NPR	Nota promissória	\N	0	0	\N
\.

-- Data for Name: especie_titulo_usuario; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.especie_titulo_usuario (sequencial_especie_titulo, usuario) FROM stdin;
96	DEMO
96	SUPERVISOR
97	DEMO
97	SUPERVISOR
98	DEMO
98	SUPERVISOR
\.

-- Data for Name: estado; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.estado (uf, nome, codigo_regiao_uf, fuso_horario, codigo_orgao_sefaz) FROM stdin;
.	Exterior	CO	-03:00	\N
AM	Amazonas	N	-03:00	\N
EX	Exportação	\N	-03:00	\N
GO	Goiás	CO	-03:00	52
MS	Mato Grosso do Sul	CO	-04:00	50
MT	Mato Grosso	CO	-03:00	51
PR	Paraná	S	-03:00	41
SP	São Paulo	SE	-03:00	35
\.

-- Data for Name: estoque; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material, ativo) FROM stdin;
3	93	9401	1
3	93	9402	1
3	93	9403	1
3	93	9404	1
3	93	9443	1
3	93	9444	1
3	93	94611	1
3	93	96201	1
3	93	96301	1
3	93	96302	1
3	93	96303	1
3	93	96304	1
3	93	96305	1
3	93	96306	1
3	93	96401	1
3	93	96801	1
3	93	96802	1
3	93	96803	1
3	96501	94611	1
3	96501	96501	1
3	96502	96501	1
56	97101	97101	1
\.

-- Data for Name: estorno_pagamento; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.estorno_pagamento (id_estorno_pagamento, data, usuario, data_criacao, id_movimento_estornado, id_movimento_gerado) FROM stdin;
96001	2026-12-09 00:00:00	SUPERVISOR	2026-12-09 10:00:00	96002	96003
\.

-- Data for Name: estorno_pagamento_titulo; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.estorno_pagamento_titulo (id_estorno_pagamento_titulo, id_estorno_pagamento, sequencial_titulo_pagar, codigo_tipo_baixa, moeda_pagamento, valor_bruto, valor_liquido, acrescimo, juros, desconto, abatimento, valor_cotacao, id_titulo_pagar_modalidade) FROM stdin;
96001	96001	96002	1	1	500.00	500.00	0.00	0.00	0.00	0.00	1.000000	\N
\.

-- Data for Name: factoring; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.factoring (codigo_factoring, razao_social) FROM stdin;
\.

-- Data for Name: faixa_liberacao_preco; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.faixa_liberacao_preco (id_faixa_liberacao_preco, percentual_minimo, percentual_maximo, tipo_faixa) FROM stdin;
1	0.0000	5.0000	P
2	0.0000	2.0000	V
\.

-- Data for Name: faixa_liberacao_preco_user; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.faixa_liberacao_preco_user (id_faixa_liberacao_preco, usuario) FROM stdin;
1	DEMO
2	DEMO
\.

-- Data for Name: familia; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.familia (codigo_familia, nome) FROM stdin;
1156	CORTES MULTI CT-E
96306	Combustíveis
96401	MANUTENÇÃO
98	CARNES BOVINAS
\.

-- Data for Name: familia; Type: TABLE DATA; Schema: korva_pcp; Owner: korva_owner
COPY korva_pcp.familia (id_familia, descricao) FROM stdin;
116501	TRASEIRO
116502	DIANTEIRO
\.

-- Data for Name: fechamento; Type: TABLE DATA; Schema: korva_pdv; Owner: korva_owner
COPY korva_pdv.fechamento (id_fechamento, sequencial_pdv, data_fechamento) FROM stdin;
\.

-- Data for Name: feriado_empresa; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.feriado_empresa (codigo_empresa, data, descricao) FROM stdin;
\.

-- Data for Name: filial; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.filial (codigo_empresa, codigo_empresa_filial, coligada) FROM stdin;
\.

-- Data for Name: forma_aplicacao; Type: TABLE DATA; Schema: korva_agr; Owner: korva_owner
COPY korva_agr.forma_aplicacao (id_forma_aplicacao, descricao) FROM stdin;
1	TERRESTRE
2	AÉREA
\.

-- Data for Name: forma_pagamento; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias) FROM stdin;
\.

-- Data for Name: forma_pagamento; Type: TABLE DATA; Schema: korva_pdv; Owner: korva_owner
COPY korva_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_forma_pgto_sefaz, desc_meio_pagamento_sefaz, ativo) FROM stdin;
1	Dinheiro	01	\N	1
2	Cartão de crédito	03	\N	1
3	Cartão de débito	04	\N	1
4	Crediário da loja	05	\N	1
\.

-- Data for Name: fornecedor; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, nome_fantasia, cgc, tipo_pessoa, codigo_banco, codigo_agencia, digito_agencia, conta_corrente, digito_conta_corrente, ativo, bloqueado, situacao, endereco, numero, cidade, uf, fone, tipo_chave, chave_pix, tipo_conta, forma_calculo_difal, nome_vendedor, cep, bairro, cgc_matriz, codigo_empenho, liminar_excluir_icms_base_pis, previdencia_sobre_receita_bru, natureza_estabelecimento) FROM stdin;
4501	\N	Trading Exportadora Sul	\N	\N	\N	\N	\N	\N	\N	\N	1	0	A	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9301	99301	PECUÁRIA TRÊS LAGOAS LTDA	Três Lagoas	44556677000186	J	\N	\N	\N	\N	\N	1	0	A	\N	\N	\N	MS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9302	99302	EMBALAGENS PANTANAL S.A.	Pantanal	44556677000267	J	\N	\N	\N	\N	\N	1	0	A	\N	\N	\N	MT	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9303	99303	TRANSPORTES SERRA AZUL LTDA	Serra Azul	44556677000348	J	\N	\N	\N	\N	\N	1	0	A	\N	\N	\N	SP	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9304	99304	FRIGORÍFICO VELHO LTDA	Velho	44556677000429	J	\N	\N	\N	\N	\N	1	0	A	\N	\N	\N	SP	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9321	99321	CEREALISTA IRMÃOS PRADO LTDA	Irmãos Prado	44556677002120	J	\N	\N	\N	\N	\N	1	0	A	Rua Pedro Celestino, 80	\N	\N	MS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9322	99322	CEREALISTA IRMÃOS PRADO LTDA (ANTIGA)	Irmãos Prado	44556677002120	J	\N	\N	\N	\N	\N	1	0	A	Av. Getúlio Vargas, 12	\N	\N	MT	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9323	99323	SEBASTIÃO RIBEIRO	Sítio Ribeiro	12345678909	F	\N	\N	\N	\N	\N	1	0	A	Estrada do Taquaral, km 8	\N	\N	MS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9331	99331	AGROPECUÁRIA RIO VERDE LTDA	Rio Verde	44556678000120	J	\N	\N	\N	\N	\N	1	0	A	\N	\N	\N	MS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9332	99332	AGROPECUÁRIA RIO VERDE LTDA - FILIAL	Rio Verde Filial	44556678000201	J	\N	\N	\N	\N	\N	1	0	A	\N	\N	\N	MS	\N	\N	\N	\N	\N	\N	\N	\N	44556678000120	\N	\N	\N	0
9381	99381	MOINHO SÃO JORGE LTDA	São Jorge	44556677038159	J	\N	\N	\N	\N	\N	1	0	A	\N	\N	\N	MS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	0
9444	99444	HIGIPLAN SERVIÇOS DE LIMPEZA LTDA	Higiplan	44556677144005	J	\N	\N	\N	\N	\N	1	0	A	\N	\N	\N	MS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0
9445	99445	HAMBURG MASCHINEN GMBH	Hamburg Maschinen	\N	J	\N	\N	\N	\N	\N	1	0	A	\N	\N	\N	EX	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0
9461	99461	LATICÍNIOS VALE VERDE LTDA	Vale Verde	44556677004505	J	\N	\N	\N	\N	\N	1	0	A	\N	\N	\N	SP	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2
9462	99462	TRANSPORTES VALE VERDE LTDA	Vale Verde Transportes	44556677004688	J	\N	\N	\N	\N	\N	1	0	A	\N	\N	\N	MS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9601	9691	AGROPECUÁRIA VALE VERDE LTDA	VALE VERDE	11222333000181	J	237	1234	5	987654	3	1	0	A	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9602	\N	TRANSPORTES RIO CLARO LTDA	RIO CLARO	45997418000153	J	\N	\N	\N	\N	\N	1	0	A	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9603	\N	EMBALAGENS SUL PACK S.A.	SUL PACK	60701190000104	J	237	0456	7	112233	4	1	0	A	RODOVIA BR-163, KM 12	S/N	CAMPO GRANDE	MS	(67) 3345-2200	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
96101	96101	FRIGORÍFICO PARANÁ LTDA	Frigorífico Paraná	44556679610160	J	\N	\N	\N	\N	\N	1	0	A	\N	\N	\N	PR	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
96201	96201	DOCERIA PAULISTA LTDA	Doceria Paulista	44556679620122	J	\N	\N	\N	\N	\N	1	0	A	\N	\N	\N	SP	\N	\N	\N	\N	D	\N	\N	\N	\N	\N	\N	\N	0
9691	9692	JOÃO BATISTA FERREIRA	\N	52998224725	F	\N	\N	\N	\N	\N	1	0	A	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
97101	11561	Transportes Multi Ltda	\N	44555666005655	\N	\N	\N	\N	\N	\N	1	0	A	\N	\N	\N	MS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
97501	\N	Churrascaria Fogo Bravo Ltda	Fogo Bravo	11222333000505	J	\N	\N	\N	\N	\N	1	0	A	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
98501	98501	PECUÁRIA CAMPO ALEGRE LTDA	Campo Alegre	98501000000170	J	\N	\N	\N	\N	\N	1	0	A	\N	\N	\N	MS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
98502	98502	POSTO PANTANAL LTDA	Posto Pantanal	98502000000194	J	\N	\N	\N	\N	\N	1	0	A	\N	\N	\N	MS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
99704	99704	FRIGORIFICO EXPEDICAO DEMONSTRACAO LTDA - FROTA	FROTA DEMO	11222333000505	J	\N	\N	\N	\N	\N	1	0	A	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
\.

-- Data for Name: frete_ctrc; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.frete_ctrc (id_frete_ctrc, sequencial_nota_saida, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno, data_previsao_entrega, situacao, liberado, situacao_cte, tipo_conhecimento, tipo_servico, tipo_frete, tipo_preco, quempaga, tipo_viagem, id_entidade_remetente, id_entidade_destinatario, id_entidade_consignatario, propriedade_rural_remetente, propriedade_rural_destinatario, id_propriedade_remetente, id_propriedade_destinatario, endereco_destinatario, cidade_destinatario, uf_destinatario, nome_consignatario, endereco_consignatario, cidade_consignatario, uf_consignatario, cpf_cnpj_consignatario, rg_insc_consignatario, id_cidade_coleta, id_cidade_entrega, id_natureza_carga, qtde_volumes, especie, peso_fatura, m3_litros, total_fatura, unidade_medida, transportadora, codigo_veiculo, marca_veiculo, placa, uf_placa, placa_carreta, id_cidade_placa, codigo_motorista, id_viagem_transportadora, id_preco_frete, peso_frete, valor_subtotal, valor_sec_cat, valor_despesas, valor_pedagio, valor_outros, base_calculo, aliquota, valor_icms, aliquota_reducao, situacao_tributacao_icms, valor_total, codigo_natureza_operacao, codigo_frete, empresa_origem_frete, nota_saida_transportada, serie_nf_transportada, emissao_nf_transportada, total_nf_transportada, modelo_nf_transportada, nota_propria, numero_rntrc, seguradora, numero_apolice, averbacao, responsavel_seguro, observacao, usuario_cancelamento, data_cancelamento, alterado, usuario_alteracao, data_inclusao, usuario_inclusao, sequencial_nota_entrada, sequencial_nota_saida_frete, notas_manifesto) FROM stdin;
99701	99701	1	1	U	2026-12-17 00:00:00	2026-12-17 00:00:00	\N	P	0	D	N	0	P	1	0	I	99701	99702	\N	0	0	\N	\N	AVENIDA DO ESTADO 4100	SAO PAULO	SP	\N	\N	\N	\N	\N	\N	5003702	3550308	99701	62	CAIXAS	1250.000	\N	18420.00	1	1	99701	SCANIA	RVA2E47	MS	QAZ7B12	5003702	101	\N	99701	1250.000	106.62	0.00	0.00	42.50	0.00	149.12	12.00	17.8944	\N	00	149.1200	6353	0	\N	4801	1	2026-12-16 00:00:00	18420.00	55	1	045871236	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	DEMO	\N	\N	4801
99702	99702	1	2	U	2026-12-17 00:00:00	2026-12-17 00:00:00	\N	P	0	D	N	0	P	1	1	I	99701	99705	\N	0	0	\N	\N	AVENIDA FERNANDO CORREA 1200	CUIABA	MT	\N	\N	\N	\N	\N	\N	5003702	5103403	99701	32	CAIXAS	640.000	\N	9875.40	1	1	99701	SCANIA	RVA2E47	MS	QAZ7B12	5003702	101	\N	99701	640.000	54.59	0.00	0.00	42.50	0.00	97.09	12.00	11.6508	\N	00	97.0900	6353	0	\N	4802	1	2026-12-16 00:00:00	9875.40	55	1	045871236	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	DEMO	\N	\N	4802
99703	99703	1	3	U	2026-12-17 00:00:00	2026-12-17 00:00:00	\N	I	0	D	N	0	P	1	1	I	99701	99702	\N	0	0	\N	\N	AVENIDA DO ESTADO 4100	SAO PAULO	SP	\N	\N	\N	\N	\N	\N	5003702	3550308	99701	49	CAIXAS	980.000	\N	12330.00	1	1	99701	SCANIA	RVA2E47	MS	QAZ7B12	5003702	101	\N	99701	980.000	83.59	0.00	0.00	42.50	0.00	126.09	12.00	15.1308	\N	00	126.0900	6353	0	\N	4803	1	2026-12-16 00:00:00	12330.00	55	1	045871236	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	DEMO	\N	\N	4803
99704	\N	1	4	U	2026-12-17 00:00:00	2026-12-17 00:00:00	\N	C	0	D	N	0	P	1	1	I	99701	99702	\N	0	0	\N	\N	AVENIDA DO ESTADO 4100	SAO PAULO	SP	\N	\N	\N	\N	\N	\N	5003702	3550308	99701	25	CAIXAS	500.000	\N	6200.00	1	1	99701	SCANIA	RVA2E47	MS	QAZ7B12	5003702	101	\N	99701	500.000	42.65	0.00	0.00	42.50	0.00	85.15	12.00	10.2180	\N	00	85.1500	6353	0	\N	\N	1	2026-12-16 00:00:00	6200.00	55	1	045871236	\N	\N	\N	\N	\N	DEMO	2026-12-17 10:00:00	\N	\N	<varia>	DEMO	\N	\N	\N
99705	\N	1	5	U	2026-12-17 00:00:00	2026-12-17 00:00:00	\N	P	1	D	N	0	P	1	1	I	99701	99705	\N	0	0	\N	\N	AVENIDA FERNANDO CORREA 1200	CUIABA	MT	\N	\N	\N	\N	\N	\N	5003702	5103403	99701	36	CAIXAS	720.000	\N	8800.00	1	1	99701	SCANIA	RVA2E47	MS	QAZ7B12	5003702	101	\N	99701	720.000	61.42	0.00	0.00	42.50	0.00	103.92	12.00	12.4704	\N	00	103.9200	6353	0	\N	\N	1	2026-12-16 00:00:00	8800.00	55	1	045871236	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	DEMO	\N	\N	3307
99706	\N	1	6	U	2026-12-17 00:00:00	2026-12-17 00:00:00	\N	P	1	A	N	0	P	1	1	I	99701	99702	\N	0	0	\N	\N	AVENIDA DO ESTADO 4100	SAO PAULO	SP	\N	\N	\N	\N	\N	\N	5003702	3550308	99701	55	CAIXAS	1100.000	\N	15100.00	1	1	99701	SCANIA	RVA2E47	MS	QAZ7B12	5003702	101	\N	99701	1100.000	93.83	0.00	0.00	42.50	0.00	136.33	12.00	16.3596	\N	00	136.3300	6353	0	\N	\N	1	2026-12-16 00:00:00	15100.00	55	1	045871236	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	DEMO	\N	\N	1187
99801	99713	1	7	U	2026-12-16 00:00:00	2026-12-16 00:00:00	\N	P	0	D	N	0	P	1	1	I	99711	99702	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	5003702	3550308	99701	\N	\N	905.000	\N	11380.00	1	99711	99701	SCANIA	RVA2E47	MS	\N	\N	101	\N	99701	905.000	77.20	0.00	0.00	42.50	0.00	119.70	0.00	0.0000	\N	00	119.7000	6353	0	\N	4813	1	2026-12-17 00:00:00	11380.00	55	1	\N	\N	\N	\N	\N	CARGA RESFRIADA.	\N	\N	\N	\N	<varia>	KORVA_OWNER	\N	\N	4813
\.

-- Data for Name: frete_ctrc_nota; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, modelo_nf, nota_fiscal_propria, sequencial_nota_saida, numero_documento, serie, data_emissao, codigo_natureza_operacao, base_calculo_icms, valor_icms, base_calculo_icms_st, valor_icms_st, valor_produtos, valor_total_nf, chave_acesso_nfe) FROM stdin;
99701	99703	55	1	99703	4803	1	2026-12-16 00:00:00	6101	12330.00	1479.60	\N	\N	12330.00	12330.00	\N
99702	99705	55	0	\N	3307	1	2026-12-15 00:00:00	6101	8800.00	1056.00	\N	\N	8800.00	8800.00	52261211222333000262550010000033071100033071
99703	99706	1A	0	\N	1187	D1	2026-12-15 00:00:00	6101	15100.00	1812.00	\N	\N	15100.00	15100.00	\N
99704	99701	55	1	99701	4801	1	2026-12-16 00:00:00	6101	18420.00	2210.40	\N	\N	18420.00	18420.00	\N
99705	99702	55	1	99702	4802	1	2026-12-16 00:00:00	6101	9875.40	1185.05	\N	\N	9875.40	9875.40	\N
99801	99801	55	1	99713	4813	1	2026-12-17 00:00:00	\N	11380.00	1365.60	\N	\N	11380.00	11380.00	\N
\.

-- Data for Name: frete_nota_entrada; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.frete_nota_entrada (sequencial_frete_nota_entrada, sequencial_nota_frete, sequencial_nota_entrada) FROM stdin;
9301	9346	9301
9302	9346	9303
\.

-- Data for Name: funcionario; Type: TABLE DATA; Schema: korva_rh; Owner: korva_owner
COPY korva_rh.funcionario (username, permite_cliente_dev_romaneio, encerrar_item_expedicao, liberar_expedicao, cte_permitir_faturar, id_entidade, codigo_funcionario, nome, visualizar_pedidos, visualiza_pedidos_usuario, alterar_pedidos, altera_pedido_aprovado, cancelar_pedido, visualizar_regioes, cnh, libera_carregamento_divergente, libera_pedido_sem_sintegra, alterar_nota_saida, permite_inf_qtde_ganchos_roman, permite_inf_qtde_pallet_roman, permite_fechamento_frete_venda, modo_emissao_documento_edoc, visualizar_titulo_receber, alterar_titulo, permite_liberar_preco_venda, visualiza_frete_pedido, permite_visualizar_comissao, modo_alteracao_comissao, permite_desativar_validacao, visualiza_criterio_expedicao, cancelar_liquidacao, visualizar_titulo_pagar, alterar_distribuicao, codigo_funcao, permite_excluir_instrucoes, permite_gerar_rom_tela_pedido, permite_prec_fora_fx_liberacao, id_motorista_trafegus, permite_alterar_rom_integrado, permite_reabrir_pedido, permite_excluir_distrib_fin, permite_excluir_ocorrencia) FROM stdin;
AJUDANTE1	\N	\N	\N	\N	70102	102	Pedro Souza	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	\N	\N	\N	0	0	0	\N	\N	0	0	0
AJUDANTE1160	\N	\N	\N	\N	11603	1161	Paulo Ajudante	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	\N	\N	\N	0	0	0	\N	\N	0	0	0
DEMO	0	0	0	\N	70100	9680	\N	1	0	1	1	1	\N	\N	\N	1	1	\N	\N	1	\N	1	1	1	0	0	0	0	1	1	1	1	\N	1	1	0	\N	\N	1	1	1
MOTORISTA1	\N	\N	\N	\N	70101	101	João da Silva	\N	\N	\N	\N	\N	\N	04512378960	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	\N	\N	\N	0	0	0	\N	\N	0	0	0
MOTORISTA1156	\N	\N	\N	\N	11562	1156	João Carreteiro	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	\N	\N	\N	0	0	0	\N	\N	0	0	0
MOTORISTA1158	\N	\N	\N	\N	\N	1158	Pedro Motorista	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	\N	\N	\N	0	0	0	\N	\N	0	0	0
MOTORISTA1159	\N	\N	\N	\N	\N	1159	João Motorista	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	\N	\N	\N	0	0	0	\N	\N	0	0	0
MOTORISTA1160	\N	\N	\N	\N	11602	1160	Pedro Motorista	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	0	0	0	0	\N	\N	\N	0	0	0	\N	\N	0	0	0
SUPERVISOR	1	1	1	\N	\N	9681	\N	1	0	1	1	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	1	\N	1	0	0	0	0	1	0	1	1	\N	0	0	1	\N	\N	0	1	1
\.

-- Data for Name: funcionario_subordinado; Type: TABLE DATA; Schema: korva_rh; Owner: korva_owner
COPY korva_rh.funcionario_subordinado (codigo_funcionario, codigo_subordinado) FROM stdin;
\.

-- Data for Name: grupo; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.grupo (codigo_familia, codigo_grupo, nome, codigo_empenho, permite_todas_contas_consumo) FROM stdin;
1156	1	CORTES BOVINOS	\N	0
96401	1	PEÇAS DE REPOSIÇÃO	96401	0
98	1	CORTES RESFRIADOS	\N	0
\.

-- Data for Name: grupo_conta_contabil; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.grupo_conta_contabil (codigo_familia, codigo_grupo, codigo_empresa, conta_despesa_estoque) FROM stdin;
\.

-- Data for Name: grupo_documento_pasta; Type: TABLE DATA; Schema: korva; Owner: korva_owner
COPY korva.grupo_documento_pasta (id_grupo_documento_pasta, id_grupo_documento) FROM stdin;
\.

-- Data for Name: grupo_documento_usuario; Type: TABLE DATA; Schema: korva; Owner: korva_owner
COPY korva.grupo_documento_usuario (id_grupo_documento, usuario) FROM stdin;
\.

-- Data for Name: grupo_empenho; Type: TABLE DATA; Schema: korva_ger; Owner: korva_owner
COPY korva_ger.grupo_empenho (sequencial_grupo_empenho, descricao, tipo) FROM stdin;
1	Receitas	R
96401	Despesas de manutenção	D
9680	Despesas operacionais	D
99701	DESPESAS COMERCIAIS	I
\.

-- Data for Name: grupo_especie; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.grupo_especie (id_grupo_especie, descricao) FROM stdin;
116501	BOVINO
\.

-- Data for Name: grupo_icms; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms) FROM stdin;
1	CARNES
5790	CB
9781	MIUDOS
\.

-- Data for Name: grupo_material; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.grupo_material (codigo_grupo_material, nome) FROM stdin;
\.

-- Data for Name: grupo_objeto_empenho; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.grupo_objeto_empenho (codigo_familia, codigo_grupo, codigo_empenho) FROM stdin;
96401	1	96402
\.

-- Data for Name: grupo_produto; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.grupo_produto (id_grupo_produto, sequencial_produto, produto_substituido) FROM stdin;
\.

-- Data for Name: grupo_workflow; Type: TABLE DATA; Schema: korva_ger; Owner: korva_owner
COPY korva_ger.grupo_workflow (id_grupo_workflow, id_tabela_base, ativo) FROM stdin;
\.

-- Data for Name: gta; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.gta (id_gta, id_recebimento_gado, numero_gta) FROM stdin;
116501	116501	778812
\.

-- Data for Name: historico; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.historico (id_historico, codigo_historico, descricao) FROM stdin;
9681	9681	Pagamento de fretes
\.

-- Data for Name: historico_bancario; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento, permite_alterar_especie) FROM stdin;
10	Recebimento de títulos	CRE	1
11	Depósito de clientes	DEP	0
12	Tarifas bancárias	DEB	0
\.

-- Data for Name: historico_bloqueio_cliente; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, motivo, tipo, usuario, tipo_motivo) FROM stdin;
1	86135	2026-12-15 00:00:00	Títulos em atraso	B	DEMO	\N
\.

-- Data for Name: historico_bloqueio_material; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.historico_bloqueio_material (id_historico_bloqueio_material, codigo_material, tipo, data, usuario) FROM stdin;
1	6604	B	2026-12-16 00:00:00	DEMO
\.

-- Data for Name: historico_cancelamento_liquida; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.historico_cancelamento_liquida (id_historico_cancelamento_liquida, tipo, id_documento, data, valor, usuario, data_criacao) FROM stdin;
9691	P	96004	2026-11-22 00:00:00	640.00	SUPERVISOR	2026-11-25 10:00:00
\.

-- Data for Name: historico_cancelamento_pagfor; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.historico_cancelamento_pagfor (id_historico_cancelamento_pagfor, sequencial_titulo_pagar, id_pagamento_eletronico, id_titulo_pagar_modalidade, retorno, data_baixa, usuario, data_cancelamento) FROM stdin;
9691	96001	9691	96001	R	\N	DEMO	2026-12-14 10:00:00
\.

-- Data for Name: historico_conciliacao_extrato; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.historico_conciliacao_extrato (id_histor_conciliacao_extrato, codigo_banco, historico_correspondente, codigo_historico_bancario, codigo_historico_bancario_deb, atualiza_extrato, forma_busca_hist_bancario) FROM stdin;
1	237	TED RECEBIDA	10	12	1	1
\.

-- Data for Name: historico_homologacao; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.historico_homologacao (id_historico_homologacao, sequencial_conta_corrente, id_especie_cobranca, tipo, sequencial_titulo_receber, usuario, data) FROM stdin;
\.

-- Data for Name: historico_limite_credito_rpl; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.historico_limite_credito_rpl (id_historico_limite_credito, codigo_cliente, codigo_empresa_local, data_atualizacao, valor_credito_total, valor_debito_financeiro, valor_debito_pedidos_pendentes, valor_debito_total, valor_disponivel, observacao_atualizacao, situacao_atualizacao) FROM stdin;
1	86105	3	2026-12-16 00:00:00	20000.00	4500.00	1500.00	6000.00	14000.00	LIMITE ATUALIZADO	1
\.

-- Data for Name: historico_manifesto; Type: TABLE DATA; Schema: korva_nfe; Owner: korva_owner
COPY korva_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, evento, data_evento, usuario, justificativa, webservice_retorno, codigo_empresa, tipo_consulta) FROM stdin;
104602	50261244556677000186550010000073021300073024	2	2026-12-17 08:00:00	DEMO	\N	AUTORIZADA|135|Evento registrado e vinculado a NF-e	\N	\N
104603	50261244556677000186550010000073031300073030	1	2026-12-17 08:00:00	DEMO	\N	AUTORIZADA|135|Evento registrado e vinculado a NF-e	\N	\N
104611	50261244556677000348570010000073111300073115	X	2026-12-17 08:00:00	DEMO	Serviço não contratado	AUTORIZADA|135|Evento registrado e vinculado a NF-e	\N	\N
99301	50261244556677000267550010000040011200000012	CC	2026-12-16 00:00:00	DEMO	\N	\N	\N	\N
99302	50261244556677000267550010000040011200000012	CO	2026-12-15 00:00:00	DEMO	\N	\N	\N	\N
99303	50261244556677000348550010000040021200000020	CC	2026-12-14 00:00:00	DEMO	\N	\N	\N	\N
\.

-- Data for Name: historico_nota_equipamento; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.historico_nota_equipamento (id_historico_nota_equipamento, id_bem, sequencial_nota_entrada, observacoes) FROM stdin;
9301	9301	9345	Troca da válvula de segurança e teste hidrostático da caldeira a 12 kgf/cm².
\.

-- Data for Name: historico_ocorrencia; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, id_ocorrencia_pagar, complemento, usuario, data, observacao, data_criacao, sequencial_nota_entrada, origem) FROM stdin;
9681	96005	9682	.	DEMO	2026-12-14 00:00:00	Fornecedor ligou cobrando a previsão de fretes de janeiro.	2026-12-14 10:00:00	\N	\N
\.

-- Data for Name: historico_transacao_cartao; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, data, vigencia_autorizacao, valor, status, data_evento, link_preautorizacao, bandeira, codigo_autorizacao, motivo) FROM stdin;
1	5941	A	2026-12-17 08:00:00	2027-01-01 00:00:00	302.50	1	2026-12-17 08:00:00	https://cielolink.com.br/25941	\N	\N	\N
\.

-- Data for Name: homologacao_boleto; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, versao_patch, homologado, chave_boleto, id_homologacao_boleto, data_chave_boleto, usuario_chave_boleto, versao_chave_boleto) FROM stdin;
1	1	\N	1	\N	1	\N	\N	\N
1	2	\N	1	\N	2	\N	\N	\N
\.

-- Data for Name: inconsistencia_contabilizacao; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, documento, descricao_erro, sessao) FROM stdin;
\.

-- Data for Name: incoterms; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.incoterms (id_incoterms, codigo, descricao) FROM stdin;
\.

-- Data for Name: indice; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.indice (codigo_indice, descricao, mascara, cifra) FROM stdin;
1	Real	R$	R$
2	Dólar Comercial	US$	US$
71	SACA DE SOJA	\N	\N
840	DOLAR	\N	\N
\.

-- Data for Name: indice_valor; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.indice_valor (codigo_indice, data, valor) FROM stdin;
2	2026-10-18 00:00:00	6.000000
2	2026-10-19 00:00:00	5.990000
2	2026-10-20 00:00:00	5.980000
2	2026-10-21 00:00:00	5.970000
2	2026-10-22 00:00:00	5.960000
2	2026-10-23 00:00:00	5.950000
2	2026-10-24 00:00:00	5.940000
2	2026-10-25 00:00:00	5.930000
2	2026-10-26 00:00:00	5.920000
2	2026-10-27 00:00:00	5.910000
2	2026-10-28 00:00:00	5.900000
2	2026-10-29 00:00:00	5.890000
2	2026-10-30 00:00:00	5.880000
2	2026-10-31 00:00:00	5.870000
2	2026-11-01 00:00:00	5.860000
2	2026-11-02 00:00:00	5.850000
2	2026-11-03 00:00:00	5.840000
2	2026-11-04 00:00:00	5.830000
2	2026-11-05 00:00:00	5.820000
2	2026-11-06 00:00:00	5.810000
2	2026-11-07 00:00:00	5.800000
2	2026-11-08 00:00:00	5.790000
2	2026-11-09 00:00:00	5.780000
2	2026-11-10 00:00:00	5.770000
2	2026-11-11 00:00:00	5.760000
2	2026-11-12 00:00:00	5.750000
2	2026-11-13 00:00:00	5.740000
2	2026-11-14 00:00:00	5.730000
2	2026-11-15 00:00:00	5.720000
2	2026-11-16 00:00:00	5.710000
2	2026-11-17 00:00:00	5.700000
2	2026-11-18 00:00:00	5.690000
2	2026-11-19 00:00:00	5.680000
2	2026-11-20 00:00:00	5.670000
2	2026-11-21 00:00:00	5.660000
2	2026-11-22 00:00:00	5.650000
2	2026-11-23 00:00:00	5.640000
2	2026-11-24 00:00:00	5.630000
2	2026-11-25 00:00:00	5.620000
2	2026-11-26 00:00:00	5.610000
2	2026-11-27 00:00:00	5.600000
2	2026-11-28 00:00:00	5.590000
2	2026-11-29 00:00:00	5.580000
2	2026-11-30 00:00:00	5.570000
2	2026-12-01 00:00:00	5.560000
2	2026-12-02 00:00:00	5.550000
2	2026-12-03 00:00:00	5.540000
2	2026-12-04 00:00:00	5.530000
2	2026-12-05 00:00:00	5.520000
2	2026-12-06 00:00:00	5.510000
2	2026-12-07 00:00:00	5.500000
2	2026-12-08 00:00:00	5.490000
2	2026-12-09 00:00:00	5.480000
2	2026-12-10 00:00:00	5.470000
2	2026-12-11 00:00:00	5.460000
2	2026-12-12 00:00:00	5.450000
2	2026-12-13 00:00:00	5.440000
2	2026-12-14 00:00:00	5.430000
2	2026-12-15 00:00:00	5.420000
2	2026-12-16 00:00:00	5.410000
2	2026-12-17 00:00:00	5.400000
71	2026-12-17 00:00:00	1.250000
\.

-- Data for Name: instrucao_banco; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.instrucao_banco (codigo_instrucao_cobranca, codigo_banco, nao_enviar) FROM stdin;
\.

-- Data for Name: instrucao_cliente; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.instrucao_cliente (codigo_cliente, complemento) FROM stdin;
\.

-- Data for Name: instrucao_cobranca; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento, tipo_modificacao, atualiza_titulo, necessita_aprovacao, complemento, visivel_titulo_receber, gera_remessa) FROM stdin;
601	Protestar após 5 dias	P	C	\N	0	0	1	1	\N
602	Prorrogar vencimento	D	D	\N	0	0	1	1	\N
611	Conceder abatimento	A	N	\N	0	0	1	1	1
612	Alterar espécie de cobrança	I	\N	\N	0	0	0	0	1
613	Instrução livre ao banco	O	C	\N	0	0	1	1	1
614	Pedido de baixa (retirada do banco)	B	V	\N	0	0	1	1	1
97501	Abatimento parcial por devolução	A	N	\N	0	0	1	1	1
97502	Abatimento integral por devolução	A	N	\N	0	0	1	1	1
97503	Classificação sem envio ao banco	A	N	\N	0	0	1	1	0
97504	Bonificação	A	N	\N	0	0	1	1	0
97505	Abatimento em outra venda	A	N	\N	0	0	1	1	0
\.

-- Data for Name: instrucao_cobranca_usuario; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.instrucao_cobranca_usuario (codigo_instrucao_cobranca, usuario) FROM stdin;
\.

-- Data for Name: instrucao_titulo; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca, complemento, data, usuario, usuario_criacao, observacao, data_criacao, situacao_aprovacao, id_boletim_ocorrencia_dev, sequencial_remessa, sequencial_retorno, seq_conta_corrente, transacao_inclusao) FROM stdin;
1	95001	601	5 dias	2026-12-10 00:00:00	\N	DEMO	Pedido do gerente de crédito	2026-12-10 00:00:00	\N	\N	41	\N	\N	<varia>
2	95001	602	26/01/2027	2026-12-15 00:00:00	\N	DEMO	\N	2026-12-15 00:00:00	\N	\N	\N	\N	\N	<varia>
3	99003	614	.	2026-12-16 00:00:00	\N	DEMO	\N	2026-12-16 00:00:00	\N	\N	\N	\N	\N	<varia>
4	99611	601	5 dias	2026-12-06 00:00:00	\N	DEMO	Protesto combinado com o gerente de crédito depois de três contatos sem retorno do comprador; o cartório de Campo Grande recebe o título cinco dias após o vencimento se não houver pagamento.	2026-12-06 00:00:00	\N	\N	81	\N	\N	<varia>
5	99611	602	01/01/2027	2026-12-16 00:00:00	\N	DEMO	\N	2026-12-16 00:00:00	\N	\N	\N	\N	\N	<varia>
97601	97602	97501	660.00	2026-12-15 00:00:00	1	DEMO	Abatimento da devolução: 10 kg de picanha e 3 kg de alcatra.	2026-12-15 00:00:00	\N	\N	\N	\N	\N	<varia>
\.

-- Data for Name: integracao_api; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, token, validade_token, dominio) FROM stdin;
1156	MultiCTe	http://127.0.0.1:1/RUD.WebService	\N	\N	demo-token-1156	\N	\N
1158	Ravex	http://127.0.0.1:1	korva.demo	demo-senha-1158	\N	\N	\N
1159	Pathfind	http://127.0.0.1:1	korva.demo	demo-uuid-1159	\N	\N	OPER-DEMO
1160	Trafegus	http://127.0.0.1:1	korva.demo	demo-senha-1160	\N	\N	\N
90	Cielo Checkout	http://127.0.0.1:0/api	demo-loja	demo-checkout	\N	\N	\N
\.

-- Data for Name: integracao_log; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.integracao_log (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave, situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao, id_resolve_integracao, campo1, data_criacao_log) FROM stdin;
\.

-- Data for Name: integracao_recurso; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, recurso, codigo_empresa, stored_procedure, frequencia, id_job, resolve_automatico, ponteiro_integracao, ultima_mensagem) FROM stdin;
11561	1156	AdicionarCarga	\N	56	\N	\N	\N	\N	\N	\N
11562	1156	EnviarArquivoXMLNFe	\N	56	\N	\N	\N	\N	\N	\N
11563	1156	IntegrarNotasFiscais	\N	56	\N	\N	\N	\N	\N	\N
11564	1156	BuscarCTesPorCarga	\N	56	\N	\N	\N	\N	\N	\N
11565	1156	BuscarMDFesPorCarga	\N	56	\N	\N	\N	\N	\N	\N
11566	1156	SolicitarCancelamentoDaCarga	\N	56	\N	\N	\N	\N	\N	\N
11567	1156	ConsultarDetalhesCancelamentoDaCarga	\N	56	\N	\N	\N	\N	\N	\N
11581	1158	Authenticate	\N	58	/api/token	\N	\N	\N	\N	\N
11582	1158	localizarViagemFaturadaIdentificador	\N	58	/api/viagens-faturadas/identificador/	\N	\N	\N	\N	\N
11583	1158	enviarViagemFaturada	\N	58	/api/viagens-faturadas	\N	\N	\N	\N	\N
11584	1158	localizarEntrega	\N	58	/api/viagens-faturadas/:id_viagem_monitoramento/entregas/ponto/:id_integracao_ravex_pedido	\N	\N	\N	\N	\N
11585	1158	enviarEntregas	\N	58	/api/viagens-faturadas/:id_viagem_monitoramento/entregas	\N	\N	\N	\N	\N
11586	1158	enviarNotasFiscais	\N	58	/api/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas-fiscais	\N	\N	\N	\N	\N
11587	1158	enviarItensNotasFiscais	\N	58	/api/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas-fiscais/:id_integracao_monitoramento_nota/itens	\N	\N	\N	\N	\N
11588	1158	cancelarViagemFaturada	\N	58	/api/viagens-faturadas/:id_viagem_monitoramento/cancelar	\N	\N	\N	\N	\N
11589	1158	enviarGrupoReferencia	\N	58	/api/grupos-referencia	\N	\N	\N	\N	\N
11591	1159	Authenticate	\N	59	/api/v1/auth/login	\N	\N	\N	\N	\N
11592	1159	confirmarCarregamento	\N	59	/api/v1/loading/confirm	\N	\N	\N	\N	\N
11593	1159	consultarliberacaoViagem	\N	59	/api/v1/routes/:idRoute/release	\N	\N	\N	\N	\N
11594	1159	liberarViagem	\N	59	/api/v1/routes/:idRoute/release	\N	\N	\N	\N	\N
11595	1159	consultaliberacaoViagem	\N	59	/api/v1/routes/:idRoute/release	\N	\N	\N	\N	\N
11596	1159	reverterliberacaoViagem	\N	59	/api/v1/routes/:idRoute/release/revert	\N	\N	\N	\N	\N
11601	1160	Authenticate	\N	60	/api/login	\N	\N	\N	\N	\N
11602	1160	BuscarVeiculo	\N	60	/api/veiculo/	\N	\N	\N	\N	\N
11603	1160	EnviarVeiculo	\N	60	/api/veiculo	\N	\N	\N	\N	\N
11604	1160	BuscarMotorista	\N	60	/api/motorista/	\N	\N	\N	\N	\N
11605	1160	EnviarMotorista	\N	60	/api/motorista	\N	\N	\N	\N	\N
11606	1160	BuscarAjudante	\N	60	/api/ajudante/	\N	\N	\N	\N	\N
11607	1160	EnviarAjudante	\N	60	/api/ajudante	\N	\N	\N	\N	\N
11608	1160	BuscarTransportador	\N	60	/api/transportador/	\N	\N	\N	\N	\N
11609	1160	EnviarTransportador	\N	60	/api/transportador	\N	\N	\N	\N	\N
11610	1160	InserirViagem	\N	60	/api/viagem	\N	\N	\N	\N	\N
11611	1160	AtualizarViagem	\N	60	/api/viagem/:id_viagem/status	\N	\N	\N	\N	\N
11612	1160	cancelarViagem	\N	60	/api/viagem/:id_viagem/status	\N	\N	\N	\N	\N
11681	1158	obterEstado	\N	58	/api/estados/:sigla/:pais	\N	\N	\N	\N	\N
11682	1158	obterCidade	\N	58	/api/estados/:estadoId/cidades/:nome	\N	\N	\N	\N	\N
11683	1158	enviarPontoReferencia	\N	58	/api/pontos-referencia	\N	\N	\N	\N	\N
11684	1158	enviarProdutos	\N	58	/api/produtos	\N	\N	\N	\N	\N
11685	1158	enviarPedido	\N	58	/api/pedidos	\N	\N	\N	\N	\N
11686	1158	enviarItensPedido	\N	58	/api/pedidos/:id_pedido/itens	\N	\N	\N	\N	\N
11687	1158	enviarTipoVeiculo	\N	58	/api/tipos-veiculo	\N	\N	\N	\N	\N
11688	1158	localizarTransportadora	\N	58	/api/transportadoras/documento/	\N	\N	\N	\N	\N
11689	1158	enviarVeiculo	\N	58	/api/veiculos	\N	\N	\N	\N	\N
11690	1158	obterRotas	\N	58	/api/roteirizacoes?	\N	\N	\N	\N	\N
11691	1158	obterItensRota	\N	58	/api/roteirizacoes/:id_rota/pedidos	\N	\N	\N	\N	\N
11692	1158	cancelarRota	\N	58	/api/roteirizacoes/:roteiro_integracao_ravex/cancelar	\N	\N	\N	\N	\N
11693	1158	cancelarPedido	\N	58	/api/roteirizacoes/:roteiro_integracao_ravex/pedidos/cancelar	\N	\N	\N	\N	\N
901	90	Token	\N	4	public/v2/token	\N	\N	\N	\N	\N
902	90	CriarLinkPagamento	\N	4	public/v1/products	\N	\N	\N	\N	\N
903	90	AtualizarLinkPagamento	\N	4	public/v1/products	\N	\N	\N	\N	\N
904	90	ConsultarLinkPagamento	\N	4	public/v1/products	\N	\N	\N	\N	\N
905	90	ExcluirLinkPagamento	\N	4	public/v1/products	\N	\N	\N	\N	\N
906	90	ConsultarPagamentoIDLink	\N	4	public/v1/products	\N	\N	\N	\N	\N
907	90	ConsultarPagamentoCheckoutOrderNumber	\N	4	public/v2/orders	\N	\N	\N	\N	\N
908	90	CapturarTransacao	\N	4	public/v2/orders	\N	\N	\N	\N	\N
909	90	CancelarTransacao	\N	4	public/v2/orders	\N	\N	\N	\N	\N
\.

-- Data for Name: inutilizacao_nfe; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, data_criacao, usuario_criacao, motivo, codigo_empresa, numero_protocolo, indicador_operacao, sequencial_pedido) FROM stdin;
1301	1	8490	8495	2026-11-27 00:00:00	DEMO	Numeração saltada na troca do servidor de faturamento	3	150260000001301	1	\N
1302	900	41	41	2026-12-12 00:00:00	DEMO	Nota de serviço não emitida por falha no lote	3	150260000001302	1	\N
\.

-- Data for Name: inventario; Type: TABLE DATA; Schema: korva_pcp; Owner: korva_owner
COPY korva_pcp.inventario (id_inventario, codigo_almoxarifado, situacao, data_base_estoque, data_fim_contagem) FROM stdin;
\.

-- Data for Name: inventario_produto; Type: TABLE DATA; Schema: korva_pcp; Owner: korva_owner
COPY korva_pcp.inventario_produto (id_inventario, sequencial_produto) FROM stdin;
\.

-- Data for Name: invoice; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.invoice (id_invoice, numero_invoice, id_ordem_venda) FROM stdin;
1	\N	1
91341	INV-2026-041	91341
91342	INV-2026-042	91341
\.

-- Data for Name: item_compra; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade, quantidade_recebida, codigo_unidade_medida, codigo_almoxarifado, valor_unitario, frete, valor_icms_st, valor_ipi, desconto_valor, acrescimo_valor, valor_total, aprovado, usuario, tipo_aplicacao) FROM stdin;
9361	2026	9361	9401	20.0000	0.0000	\N	\N	10.000000	\N	\N	\N	\N	\N	\N	0	\N	\N
94131	2026	4131	9402	100.0000	0.0000	UN	93	3.500000	\N	\N	\N	\N	\N	350.00	1	\N	\N
94132	2026	4131	9403	200.0000	0.0000	KG	93	2.100000	\N	\N	\N	\N	\N	420.00	1	\N	\N
94133	2026	4132	9403	50.0000	0.0000	KG	93	2.100000	\N	\N	\N	\N	\N	105.00	1	\N	\N
96501	2026	96501	96501	20.0000	0.0000	KG	\N	12.000000	\N	\N	\N	\N	\N	240.00	1	\N	\N
96502	2026	96502	94611	40.0000	0.0000	KG	\N	18.500000	\N	\N	\N	\N	\N	740.00	1	\N	E
96801	2026	96801	96801	2000.0000	0.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	MARCOS	\N
96802	2026	96802	96802	300.0000	0.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	JULIANA	\N
96803	2026	96802	96803	50.0000	0.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	JULIANA	\N
\.

-- Data for Name: item_compra_custo; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.item_compra_custo (id_item_compra_custo, id_item_compra, codigo_empenho, codigo_objeto_custo, valor) FROM stdin;
96501	96502	96501	96501	500.00
96502	96502	96502	\N	240.00
\.

-- Data for Name: item_compra_grade; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.item_compra_grade (id_item_compra_grade, id_item_compra, t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, destino, tipo) FROM stdin;
\.

-- Data for Name: item_conversao_pagar; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.item_conversao_pagar (id_item_conversao_pagar, sequencial_conversao, sequencial_titulo_origem, sequencial_titulo_destino, valor) FROM stdin;
9691	9691	96942	96007	1200.00
9692	9691	96943	96007	690.00
\.

-- Data for Name: item_conversao_receber; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.item_conversao_receber (id_item_conversao_receber, sequencial_conversao, sequencial_titulo_origem, sequencial_titulo_destino, tipo_baixa, valor, origem, id_recebimento_fatura) FROM stdin;
\.

-- Data for Name: item_distribuicao_pedido; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.item_distribuicao_pedido (id_item_distribuicao_pedido, sequencial_pedido, sequencial_item_pedido, codigo_cliente, quantidade, id_distribuicao_pedido) FROM stdin;
97501	97502	97504	4	20.000	97501
\.

-- Data for Name: item_entrada; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, valor_total, desconto_nota, despesas_acessorias, codigo_material, quantidade, valor_icms_st_retido, base_calculo_icms_st_retido, detalhes, unidade_entrada, valor_unitario, codigo_natureza_operacao, situacao_tributaria_icms, situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins, codigo_almoxarifado, utilizacao, icms, aliquota_icms_nfe, ipi, aliquota_ipi_nfe, quantidade_conferida, percentual_desconto, percentual_acrescimo, valor_desconto, valor_acrescimo, reducao_icms, credita_icms, credita_ipi, codigo_unidade_medida, quantidade_conversao, valor_mercadoria, valor_ipi, valor_unitario_item, percentual_desconto_item, valor_desconto_item, quantidade_und, quantidade_caixa, aplicacao_direta, codigo_situacao_tributaria, id_bem, descricao_bem, complemento_bem, id_categoria_bem, id_marca_bem, id_modelo_bem, numero_serie_bem, valor_base_depreciacao_bem, vida_util_bem, taxa_depreciacao_bem, valor_depreciacao_acumulada, codigo_objeto_custo_bem, id_local_bem, responsavel_bem, credita_pis, credita_cofins, observacao_local_bem, codigo_bem_inicial, gerar_ciap_bem, valor_base_ciap_bem, aliquota_pis, aliquota_cofins, id_agregado, numero_placa_registro, base_calculo_icms_st, aliquota_icms_st, aliquota_reducao_icms_st, valor_icms_st, credita_icms_st, base_calculo_icms, valor_icms_nfe, diferencial_aliquota, valor_frete, base_calculo_ipi, valor_ipi_nfe, aliquota_icms_interno, codigo_tipo_credito, codigo_base_credito, credito_presumido_pis_cofins, valor_iss, aliquota_iss, base_calculo_iss, aliquota_percentual_cofins, aliquota_percentual_pis, valor_pis_nfe, valor_cofins_nfe, base_calculo_pis, base_calculo_cofins, numero_di, data_registro_di, tipo_di, id_entidade_exportador, numero_acdraw, local_desembaraco, uf_desembaraco, data_desembaraco, tributacao_alterada_manual, numero_parcela_ciap_bem, valor_original_ciap_bem, destaca_ipi_base_calculo_icms, base_calculo_importacao, despesas_aduaneiras, valor_imposto_importacao, iof, formato_icms_st_retido, aliquota_icms_st_retido, aliquota_red_icms_st_retido, imprime_obs_livros, imprime_obs_aliquota_icms, imprime_obs_valor_icms, imprime_obs_base_calculo_icms, imprime_obs_cst_icms_nota, imprime_obs_aliquota_reducao, iva_inciso, iva_caixa, tpvia_transporte_intermediario, credita_diferencial_aliquota, import_valor_adicional_renov, import_tipo_intermediador, import_id_entidade_inter, ncm, quantidade_auxiliar, nao_considera_desconto, difal_base_icms_destino, difal_aliquota_icms_destino, difal_valor_icms_destino, difal_aliquota_reducao_destino, difal_percentual_partilha, difal_percentual_pobreza, difal_valor_combate_pobreza, difal_valor_icms_inicio, difal_aliquota_interestadual, liberado_valor_icms_nfe, liberado_valor_ipi_nfe, liberado_valor_pis_nfe, liberado_valor_cofins_nfe, liberado_valor_iss, prev_possui_contribuicao, codigo_tipo_imposto, codigo_tipo_servico, prev_base_calculo, prev_aliquota, prev_retencao_subcontratado, prev_base_15_anos, prev_base_20_anos, prev_base_25_anos, prev_aliquota_15_anos, prev_aliquota_20_anos, prev_aliquota_25_anos, prev_retencao_principal, prev_retencao_adicional, sequencial_nota_saida, libera_retencao_principal, libera_retencao_adicional, libera_base_dif_aliquota, base_diferencial_aliquota, operacao_st_dief, icms_diferido, forma_calculo_difal, id_parametro_imp_ent_icms, id_parametro_imp_ent_ipi, id_parametro_imp_ent_piscofins, aliquota_desoneracao, valor_desoneracao, libera_valor_desoneracao, valor_icms_destacado_nfe, valor_diferencial_aliquota, aliquota_estado_origem, motivo_desoneracao_icms, cod_ajuste_icms_desonerado, sequencial_material, acrescimo_nota, possui_excecao_base_pis_cofins, deduz_icms_base_pis, deduz_icms_base_cofins, deduz_fecp_base_pis, deduz_fecp_base_cofins, possui_resolucao_icms_sefaz) FROM stdin;
45001	45001	\N	\N	\N	6603	500.000	\N	\N	\N	KG	\N	1501	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
930101	9301	4725.00	\N	\N	9401	450.000	\N	\N	\N	KG	10.5000000000	2101	\N	02	70	70	93	\N	12.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	0	KG	450.0000	4725.00	\N	10.5000000000	\N	\N	450.0000	1.0000	\N	000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	4725.00	567.00	\N	0.00	\N	\N	\N	1	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
930102	9301	85.00	\N	\N	9402	20.000	\N	\N	\N	UN	4.2500000000	2101	\N	02	70	70	93	\N	12.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	0	UN	20.0000	85.00	\N	4.2500000000	\N	\N	20.0000	1.0000	\N	000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	85.00	10.20	\N	0.00	\N	\N	\N	1	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
930103	9301	210.00	\N	\N	9403	100.000	\N	\N	\N	KG	2.1000000000	2101	\N	02	70	70	93	\N	0.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	0	KG	100.0000	210.00	\N	2.1000000000	\N	\N	100.0000	1.0000	\N	040	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	0.00	0.00	\N	0.00	\N	\N	\N	1	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
930601	9306	840.00	\N	\N	9401	80.000	\N	\N	\N	KG	10.5000000000	1101	\N	02	70	70	93	\N	12.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	KG	80.0000	840.00	\N	10.5000000000	\N	\N	80.0000	1.0000	\N	000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	840.00	100.80	\N	0.00	\N	\N	\N	1	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
930901	9309	3000.00	\N	\N	9401	300.000	\N	\N	\N	KG	10.0000000000	1101	\N	02	70	70	93	\N	12.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	0	KG	300.0000	3000.00	\N	10.0000000000	\N	\N	300.0000	1.0000	\N	000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	3000.00	360.00	\N	0.00	\N	\N	\N	1	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
930902	9309	2800.00	\N	\N	9401	280.000	\N	\N	\N	KG	10.0000000000	1101	\N	02	70	70	93	\N	12.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	0	KG	280.0000	2800.00	\N	10.0000000000	\N	\N	280.0000	1.0000	\N	000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	2800.00	336.00	\N	0.00	\N	\N	\N	1	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
930903	9309	40.00	\N	\N	9402	10.000	\N	\N	\N	UN	4.0000000000	1101	\N	02	70	70	93	\N	12.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	0	UN	10.0000	40.00	\N	4.0000000000	\N	\N	10.0000	1.0000	\N	000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	40.00	4.80	\N	0.00	\N	\N	\N	1	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
930904	9309	60.00	\N	\N	9402	15.000	\N	\N	\N	UN	4.0000000000	1101	\N	02	70	70	93	\N	12.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	0	UN	15.0000	60.00	\N	4.0000000000	\N	\N	15.0000	1.0000	\N	000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	60.00	7.20	\N	0.00	\N	\N	\N	1	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
930905	9309	100.00	\N	\N	9403	50.000	\N	\N	\N	KG	2.0000000000	1101	\N	02	70	70	93	\N	0.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	0	KG	50.0000	100.00	\N	2.0000000000	\N	\N	50.0000	1.0000	\N	040	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	0.00	0.00	\N	0.00	\N	\N	\N	1	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
931701	9317	2200.00	\N	\N	9401	200.000	\N	\N	\N	KG	11.0000000000	2101	\N	02	70	70	93	\N	7.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	0	KG	200.0000	2200.00	\N	11.0000000000	\N	\N	200.0000	1.0000	\N	000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	35.00	\N	2200.00	154.00	\N	0.00	\N	\N	\N	1	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
931702	9317	180.00	\N	\N	9402	40.000	\N	\N	\N	UN	4.5000000000	2101	\N	02	70	70	93	\N	7.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	0	UN	40.0000	180.00	\N	4.5000000000	\N	\N	40.0000	1.0000	\N	000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	180.00	12.60	\N	0.00	\N	\N	\N	1	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
932501	9325	1200.00	\N	\N	9401	120.000	\N	\N	\N	KG	10.0000000000	1101	\N	02	70	70	93	\N	12.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	KG	120.0000	1200.00	\N	10.0000000000	\N	\N	120.0000	1.0000	\N	000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	1200.00	144.00	\N	0.00	\N	\N	\N	1	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2612345678	2026-12-07 00:00:00	0	99445	20260001234	Porto de Paranaguá	PR	2026-12-09 00:00:00	\N	\N	\N	\N	1200.00	35.00	120.00	4.50	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	25.00	2	99446	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
932502	9325	120.00	\N	\N	9402	30.000	\N	\N	\N	UN	4.0000000000	1101	\N	02	70	70	93	\N	12.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	UN	30.0000	120.00	\N	4.0000000000	\N	\N	30.0000	1.0000	\N	000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	120.00	14.40	\N	0.00	\N	\N	\N	1	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
934501	9345	3480.00	\N	\N	9404	1.000	\N	\N	\N	UN	3480.0000000000	1101	\N	\N	\N	\N	93	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	UN	1.0000	3480.00	\N	3480.0000000000	\N	\N	1.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
936101	9361	100.00	\N	\N	9401	10.000	\N	\N	\N	KG	10.0000000000	\N	\N	\N	\N	\N	93	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	KG	10.0000	100.00	\N	10.0000000000	\N	\N	10.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
936102	9362	110.00	\N	\N	9401	10.000	\N	\N	\N	KG	11.0000000000	\N	\N	\N	\N	\N	93	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	KG	10.0000	110.00	\N	11.0000000000	\N	\N	10.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
936103	9363	300.00	\N	\N	9401	30.000	\N	\N	\N	KG	10.0000000000	\N	\N	\N	\N	\N	93	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	KG	30.0000	300.00	\N	10.0000000000	\N	\N	30.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
936104	9364	110.00	\N	\N	9401	10.000	\N	\N	\N	KG	11.0000000000	\N	\N	\N	\N	\N	93	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	KG	10.0000	110.00	\N	11.0000000000	\N	\N	10.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
938101	9381	1000.00	\N	\N	9401	100.000	\N	\N	\N	KG	9.5832000000	1101	\N	02	50	50	93	\N	12.0000	\N	0.0000	\N	\N	\N	\N	\N	\N	\N	1	0	KG	100.0000	1000.00	0.00	10.0000000000	\N	\N	100.0000	1.0000	\N	000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0	1000.00	120.00	\N	0.00	1000.00	0.00	\N	1	2	\N	\N	\N	\N	7.6000	1.6500	14.52	66.88	880.00	880.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	\N	120.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
938201	9382	200.00	\N	\N	9401	0.000	\N	\N	\N	KG	9.5832000000	1101	\N	02	50	50	93	\N	12.0000	\N	0.0000	\N	\N	\N	\N	\N	\N	\N	1	0	KG	0.0000	200.00	0.00	0.0000000000	\N	\N	0.0000	0.0000	\N	000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0	200.00	24.00	\N	0.00	200.00	0.00	\N	1	2	\N	\N	\N	\N	7.6000	1.6500	2.90	13.38	176.00	176.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	\N	24.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
939201	9392	1250.00	\N	\N	9403	500.000	\N	\N	\N	KG	2.5000000000	1101	\N	\N	70	70	93	\N	12.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	0	KG	500.0000	1250.00	\N	2.5000000000	\N	\N	500.0000	\N	\N	000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	1250.00	150.00	\N	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
944301	9443	75000.00	\N	\N	9443	3.000	\N	\N	\N	UN	25000.0000000000	1101	\N	02	70	70	93	\N	12.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	UN	3.0000	75000.00	\N	25000.0000000000	\N	\N	3.0000	1.0000	\N	000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	75000.00	9000.00	\N	0.00	\N	\N	\N	1	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
944401	9444	5000.00	0.00	0.00	9444	1.000	\N	\N	\N	UN	5000.0000000000	1101	\N	02	70	70	93	\N	0.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	UN	1.0000	5000.00	\N	5000.0000000000	\N	\N	1.0000	\N	\N	090	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	0.00	0.00	\N	0.00	\N	\N	\N	1	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	9444	100000001	5000.00	11.0000	0.00	0.00	0.00	0.00	4.0000	3.0000	2.0000	550.00	0.00	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
944601	9446	75000.00	\N	\N	9443	3.000	\N	\N	\N	UN	25000.0000000000	1101	\N	02	70	70	93	\N	12.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	UN	3.0000	75000.00	\N	25000.0000000000	\N	\N	3.0000	1.0000	\N	000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	75000.00	9000.00	\N	0.00	\N	\N	\N	1	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9610101	96101	1000.00	\N	\N	9401	100.000	\N	\N	\N	KG	10.0000000000	2102	\N	02	70	70	93	\N	12.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	KG	100.0000	1000.00	0.00	10.0000000000	\N	\N	100.0000	1.0000	\N	000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0	1000.00	120.00	\N	0.00	\N	\N	\N	1	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9620101	96201	1000.00	\N	\N	96201	10.000	\N	\N	\N	CX	8.3300000000	2102	\N	02	50	50	93	\N	12.0000	\N	0.0000	\N	\N	\N	\N	\N	\N	\N	1	0	CX	10.0000	1000.00	0.00	100.0000000000	\N	\N	120.0000	\N	\N	000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0	1000.00	120.00	6.0000	0.00	1000.00	0.00	18.0000	1	2	\N	\N	\N	\N	7.6000	1.6500	14.52	66.88	880.00	880.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	18.0000	\N	\N	100.0000	2.0000	\N	\N	12.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	120.00	\N	12.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9640101	96401	500.00	\N	\N	96401	10.000	\N	\N	\N	KG	50.0000000000	1101	\N	02	70	70	93	\N	12.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	KG	10.0000	500.00	0.00	50.0000000000	\N	\N	10.0000	1.0000	1	000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	500.00	60.00	\N	0.00	\N	\N	\N	1	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9680101	96801	2700.00	\N	\N	96801	2000.000	\N	\N	\N	KG	1.3500000000	\N	\N	\N	\N	\N	93	\N	\N	\N	\N	\N	1980.0000	\N	\N	\N	\N	\N	\N	\N	KG	\N	2700.00	\N	1.3500000000	\N	\N	2000.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9680102	96801	540.00	\N	\N	96802	300.000	\N	\N	\N	KG	1.8000000000	\N	\N	\N	\N	\N	93	\N	\N	\N	\N	\N	300.0000	\N	\N	\N	\N	\N	\N	\N	KG	\N	540.00	\N	1.8000000000	\N	\N	300.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9680103	96801	75.00	\N	\N	96803	50.000	\N	\N	\N	UN	1.5000000000	\N	\N	\N	\N	\N	93	\N	\N	\N	\N	\N	50.0000	\N	\N	\N	\N	\N	\N	\N	UN	\N	75.00	\N	1.5000000000	\N	\N	50.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9781	9781	25367.40	\N	\N	\N	\N	\N	\N	\N	\N	\N	1202	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9782	9782	18231.60	\N	\N	\N	\N	\N	\N	\N	\N	\N	1202	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9783	9783	13784.20	\N	\N	\N	\N	\N	\N	\N	\N	\N	1202	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9784	9784	6035.40	\N	\N	\N	\N	\N	\N	\N	\N	\N	1202	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9791	9791	12982.40	\N	\N	\N	\N	\N	\N	\N	\N	\N	1202	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9792	9792	6065.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	1202	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9793	9793	4631.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	1202	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9794	9794	4631.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	1202	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9795	9795	7368.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	1202	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9840101	98401	500.00	\N	\N	9403	200.000	\N	\N	\N	KG	2.5000000000	1101	\N	\N	70	70	93	\N	12.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	0	KG	200.0000	500.00	\N	2.5000000000	\N	\N	200.0000	\N	\N	000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	500.00	60.00	\N	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9861	9861	301.25	\N	\N	\N	\N	\N	\N	\N	\N	\N	1202	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9862	9862	14039.75	\N	\N	\N	\N	\N	\N	\N	\N	\N	1202	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9871	9871	469.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	1202	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9872	9872	241.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	1202	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9873	9873	241.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	1202	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9874	9874	8451.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	1202	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9875	9875	136.60	\N	\N	\N	\N	\N	\N	\N	\N	\N	1202	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9876	9876	241.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	1202	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9877	9877	668.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	1202	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9891	9891	1043.72	\N	\N	\N	\N	\N	\N	\N	\N	\N	1202	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
9892	9892	1180.50	\N	\N	\N	\N	\N	\N	\N	\N	\N	1202	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0
\.

-- Data for Name: item_entrada_adicao; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.item_entrada_adicao (id_item_entrada_adicao, sequencial_item_entrada, numero_adicao, codigo_fabricante, desconto) FROM stdin;
9444	932501	001	99445	0.00
\.

-- Data for Name: item_entrada_bem; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.item_entrada_bem (id_item_entrada_bem, sequencial_item_entrada, id_bem, numero_serie, numero_placa_registro) FROM stdin;
\.

-- Data for Name: item_entrada_bem_ciap; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.item_entrada_bem_ciap (id_item_entrada_bem_ciap, sequencial_item_entrada, numero_parcela, valor) FROM stdin;
\.

-- Data for Name: item_entrada_composto; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.item_entrada_composto (id_item_entrada_composto, sequencial_nota_entrada, codigo_material, sequencial_item_entrada, sequencial_estoque) FROM stdin;
\.

-- Data for Name: item_entrada_grade; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.item_entrada_grade (id_item_entrada_grade, sequencial_item_entrada, t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, destino, tipo) FROM stdin;
\.

-- Data for Name: item_entrada_processo; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.item_entrada_processo (id_item_entrada_processo, sequencial_item_entrada, tipo, id_reinf_processo_suspensao, valor) FROM stdin;
9444	944401	P	9444	50.00
\.

-- Data for Name: item_grupo_icms; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.item_grupo_icms (id_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido, destino, codigo_situacao_tributaria, calcula_icmsst_retido_ant, aliquota_icms, observacao, reducao, codigo_natureza_operacao, regime_ricms_decreto_49113, margem_lucro, reducao_substituicao, anulacao_proporcional, icms_interno, desconta_diferenca_icms, desconto_suframa) FROM stdin;
1	1	1	CO	000	\N	17.00	\N	\N	5101.0	0	\N	\N	\N	\N	\N	\N
15571	5790	46	CO	\N	\N	12.00	\N	\N	\N	0	\N	\N	\N	\N	\N	\N
19562	9781	46	CO	051	\N	17.00	ICMS DIFERIDO CONFORME\r\nART. 9 DO RCTE	\N	5101.0	0	\N	\N	\N	\N	\N	\N
19563	1	42	N	040	\N	0.00	\N	\N	6101.0	0	\N	\N	\N	\N	\N	7.0000
2	1	1	SE	000	\N	12.00	\N	\N	6101.0	0	\N	\N	\N	\N	\N	\N
3	1	1	S	000	\N	12.00	\N	\N	6101.0	0	\N	\N	\N	\N	\N	\N
30	1	30	CO	000	\N	17.00	\N	\N	5101.0	0	\N	\N	\N	\N	\N	\N
31	1	30	SE	000	\N	12.00	\N	\N	6101.0	0	\N	\N	\N	\N	\N	\N
32	1	30	S	000	\N	12.00	\N	\N	6101.0	0	\N	\N	\N	\N	\N	\N
5790	5790	1	CO	\N	\N	12.00	\N	\N	\N	0	\N	\N	\N	\N	\N	\N
9781	9781	1	CO	051	\N	17.00	ICMS DIFERIDO CONFORME\r\nART. 9 DO RCTE	\N	5101.0	0	\N	\N	\N	\N	\N	\N
9782	1	46	CO	000	\N	17.00	\N	\N	5101.0	0	\N	\N	\N	\N	\N	\N
9783	1	46	SE	000	\N	12.00	\N	\N	6101.0	0	\N	\N	\N	\N	\N	\N
9784	1	46	S	000	\N	12.00	\N	\N	6101.0	0	\N	\N	\N	\N	\N	\N
979	1	979	CO	000	\N	17.00	BASE DE CALCULO DO ICMS REDUZIDA EM 40%.	\N	5102.0	0	\N	\N	\N	\N	\N	\N
\.

-- Data for Name: item_manifesto_carga; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.item_manifesto_carga (id_item_manifesto_carga, id_manifesto_carga, sequencial_nota_saida, valor_nota) FROM stdin;
99711	99711	99703	12330.00
99712	99712	99703	12330.00
99713	99713	99701	18420.00
\.

-- Data for Name: item_nota; Type: TABLE DATA; Schema: korva_nfe; Owner: korva_owner
COPY korva_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_material, cfop, quantidade, unidade_medida) FROM stdin;
9066	9066	6601	5501	800.0000	KG
\.

-- Data for Name: item_nota_exportacao; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, sequencial_nota_entrada, codigo_material, quantidade) FROM stdin;
\.

-- Data for Name: item_nota_fiscal; Type: TABLE DATA; Schema: korva_nfe; Owner: korva_owner
COPY korva_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, sequencia, sequencial_item_origem, sequencial_item_pedido, codigo_produto, codigo_item_cliente, descricao, ean, dun14, codigo_barra, ncm, cest, cnpj_fabricante, codigo_beneficio, extipi, cfop, unidade_medida, unidade_comercial, unidade_tributavel, quantidade, quantidade_comercial, quantidade_tributavel, valor_unitario, valor_unitario_tributavel, valor_total, valor_frete, valor_seguro, valor_desconto, valor_outros, indicador_total, informacoes_adicionais, tipo_devolucao, origem, cst_icms, csosn, modalidade_bc, reducao_bc, base_icms, aliquota_icms, valor_icms, base_fcp, aliquota_fcp, valor_fcp, modalidade_bc_st, margem_st, reducao_bc_st, base_icms_st, aliquota_icms_st, valor_icms_st, base_fcp_st, aliquota_fcp_st, valor_fcp_st, aliquota_st_consumidor, valor_icms_substituto, base_fcp_st_retido, aliquota_fcp_st_retido, valor_fcp_st_retido, base_st_retido, valor_st_retido, base_st_destino, valor_st_destino, motivo_desoneracao, valor_desonerado, valor_icms_operacao, percentual_diferimento, valor_icms_diferido, aliquota_credito_sn, valor_credito_sn, enquadramento_ipi, cst_ipi, grupo_ipi, base_ipi, aliquota_ipi, valor_ipi, base_ii, despesas_aduaneiras, valor_ii, valor_iof, cst_pis, base_pis, aliquota_pis, valor_pis, aliquota_pis_unidade, cst_cofins, base_cofins, aliquota_cofins, valor_cofins, aliquota_cofins_unidade, codigo_anp, descricao_anp, uf_consumo, valor_tributos, base_icms_uf_dest, base_fcp_uf_dest, aliquota_fcp_uf_dest, aliquota_icms_uf_dest, aliquota_icms_interestadual, percentual_partilha, valor_fcp_uf_dest, valor_icms_uf_dest, valor_icms_uf_remet, pedido_cliente, item_pedido_cliente, numero_di, data_di, local_desembaraco, uf_desembaraco, data_desembaraco, via_transporte, tipo_intermedio, cep_intermediario, documento_exportador, id_entidade_exportador, numero_drawnback, sequencial_produto, quantidade_embalagem, conta_quantidade_expedida, volumes, id_integracao_monitoramento) FROM stdin;
1	8501	1	8501	8501	101	\N	TRASEIRO BOVINO RESFRIADO	\N	\N	\N	02013000	\N	\N	\N	\N	5101	KG	KG	KG	100.0000	100.0000	100.0000	19.0000000000	19.0000000000	1900.00	\N	\N	\N	\N	1	\N	\N	0	00	\N	3	\N	1900.00	17.0000	323.00	0.00	0.0000	0.00	\N	\N	\N	0.00	0.0000	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07	\N	\N	\N	\N	07	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	0	\N	\N
11	1402	1	1402	1402	101	\N	TRASEIRO BOVINO RESFRIADO	\N	\N	\N	02013000	\N	\N	\N	\N	5101	KG	KG	KG	100.0000	100.0000	100.0000	11.0000000000	11.0000000000	1100.00	\N	\N	\N	\N	1	\N	\N	0	00	\N	3	\N	1100.00	17.0000	187.00	0.00	0.0000	0.00	\N	\N	\N	0.00	0.0000	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07	\N	\N	\N	\N	07	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	0	\N	\N
1156011	115601	1	\N	\N	5601	\N	PICANHA BOVINA RESFRIADA	\N	\N	\N	\N	\N	\N	\N	\N	\N	KG	\N	\N	50.0000	\N	\N	58.9000000000	\N	2945.00	\N	\N	\N	\N	1	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	11561	\N	0	\N	\N
1156021	115602	1	\N	\N	5601	\N	PICANHA BOVINA RESFRIADA	\N	\N	\N	\N	\N	\N	\N	\N	\N	KG	\N	\N	100.0000	\N	\N	58.9000000000	\N	5890.00	\N	\N	\N	\N	1	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	11561	\N	0	\N	\N
1156031	115603	1	\N	\N	5601	\N	PICANHA BOVINA RESFRIADA	\N	\N	\N	\N	\N	\N	\N	\N	\N	KG	\N	\N	150.0000	\N	\N	58.9000000000	\N	8835.00	\N	\N	\N	\N	1	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	11561	\N	0	\N	\N
1156032	115603	2	\N	\N	5602	\N	CONTRAFILÉ BOVINO CONGELADO	\N	\N	\N	\N	\N	\N	\N	\N	\N	KG	\N	\N	20.0000	\N	\N	41.3500000000	\N	827.00	\N	\N	\N	\N	1	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	11562	\N	0	\N	\N
1156111	115611	1	\N	\N	5601	\N	PICANHA BOVINA RESFRIADA	\N	\N	\N	\N	\N	\N	\N	\N	\N	KG	\N	\N	50.0000	\N	\N	58.9000000000	\N	2945.00	\N	\N	\N	\N	1	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	11561	\N	0	\N	\N
1156121	115612	1	\N	\N	5601	\N	PICANHA BOVINA RESFRIADA	\N	\N	\N	\N	\N	\N	\N	\N	\N	KG	\N	\N	50.0000	\N	\N	58.9000000000	\N	2945.00	\N	\N	\N	\N	1	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	11561	\N	0	\N	\N
1158011	115801	1	\N	\N	5801	\N	COSTELA BOVINA RESFRIADA	\N	\N	\N	\N	\N	\N	\N	\N	\N	KG	\N	\N	40.0000	\N	\N	30.0000000000	\N	1200.00	\N	\N	\N	\N	1	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	11581	\N	0	\N	\N
1158021	115802	1	\N	\N	5801	\N	COSTELA BOVINA RESFRIADA	\N	\N	\N	\N	\N	\N	\N	\N	\N	KG	\N	\N	80.0000	\N	\N	30.0000000000	\N	2400.00	\N	\N	\N	\N	1	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	11581	\N	0	\N	\N
1158022	115802	2	\N	\N	5802	\N	LINGUIÇA TOSCANA 5 KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	UN	\N	\N	12.0000	\N	\N	26.0000000000	\N	312.00	\N	\N	\N	\N	1	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	11582	\N	0	\N	\N
13	1403	1	1403	1403	101	\N	TRASEIRO BOVINO RESFRIADO	\N	\N	\N	02013000	\N	\N	\N	\N	5101	KG	KG	KG	100.0000	100.0000	100.0000	12.0000000000	12.0000000000	1200.00	\N	\N	\N	\N	1	\N	\N	0	00	\N	3	\N	1200.00	17.0000	204.00	0.00	0.0000	0.00	\N	\N	\N	0.00	0.0000	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07	\N	\N	\N	\N	07	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	0	\N	\N
15	1404	1	1404	1404	101	\N	TRASEIRO BOVINO RESFRIADO	\N	\N	\N	02013000	\N	\N	\N	\N	5101	KG	KG	KG	100.0000	100.0000	100.0000	13.0000000000	13.0000000000	1300.00	\N	\N	\N	\N	1	\N	\N	0	00	\N	3	\N	1300.00	17.0000	221.00	0.00	0.0000	0.00	\N	\N	\N	0.00	0.0000	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07	\N	\N	\N	\N	07	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	0	\N	\N
16	9191	1	9191	9191	101	\N	TRASEIRO BOVINO RESFRIADO	\N	\N	\N	02013000	\N	\N	\N	\N	5101	KG	KG	KG	100.0000	100.0000	100.0000	24.0000000000	24.0000000000	2400.00	\N	\N	\N	\N	1	\N	\N	0	00	\N	3	\N	2400.00	17.0000	408.00	0.00	0.0000	0.00	\N	\N	\N	0.00	0.0000	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07	\N	\N	\N	\N	07	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	0	\N	\N
17	9181	1	9181	9181	101	\N	TRASEIRO BOVINO RESFRIADO	\N	\N	\N	02013000	\N	\N	\N	\N	5101	KG	KG	KG	100.0000	100.0000	100.0000	22.0000000000	22.0000000000	2200.00	\N	\N	\N	\N	1	\N	\N	0	00	\N	3	\N	2200.00	17.0000	374.00	0.00	0.0000	0.00	\N	\N	\N	0.00	0.0000	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07	\N	\N	\N	\N	07	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	0	\N	\N
18	9182	1	9182	9182	101	\N	TRASEIRO BOVINO RESFRIADO	\N	\N	\N	02013000	\N	\N	\N	\N	5101	KG	KG	KG	100.0000	100.0000	100.0000	23.0000000000	23.0000000000	2300.00	\N	\N	\N	\N	1	\N	\N	0	00	\N	3	\N	2300.00	17.0000	391.00	0.00	0.0000	0.00	\N	\N	\N	0.00	0.0000	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07	\N	\N	\N	\N	07	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	0	\N	\N
19	9183	1	9183	9183	101	\N	TRASEIRO BOVINO RESFRIADO	\N	\N	\N	02013000	\N	\N	\N	\N	5101	KG	KG	KG	100.0000	100.0000	100.0000	24.0000000000	24.0000000000	2400.00	\N	\N	\N	\N	1	\N	\N	0	00	\N	3	\N	2400.00	17.0000	408.00	0.00	0.0000	0.00	\N	\N	\N	0.00	0.0000	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07	\N	\N	\N	\N	07	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	0	\N	\N
2	8502	1	8502	8502	101	\N	TRASEIRO BOVINO RESFRIADO	\N	\N	\N	02013000	\N	\N	\N	\N	5101	KG	KG	KG	100.0000	100.0000	100.0000	20.0000000000	20.0000000000	2000.00	\N	\N	\N	\N	1	\N	\N	0	00	\N	3	\N	2000.00	17.0000	340.00	0.00	0.0000	0.00	\N	\N	\N	0.00	0.0000	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07	\N	\N	\N	\N	07	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	0	\N	\N
20	15801	1	15801	15801	101	\N	TRASEIRO BOVINO RESFRIADO	\N	\N	\N	02013000	\N	\N	\N	\N	5101	KG	KG	KG	125.0000	125.0000	125.0000	10.0000000000	10.0000000000	1250.00	\N	\N	\N	\N	1	\N	\N	0	00	\N	3	\N	1250.00	17.0000	212.50	0.00	0.0000	0.00	\N	\N	\N	0.00	0.0000	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07	\N	\N	\N	\N	07	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	0	\N	\N
21	15802	1	15802	15802	101	\N	TRASEIRO BOVINO RESFRIADO	\N	\N	\N	02013000	\N	\N	\N	\N	5101	KG	KG	KG	96.0000	96.0000	96.0000	9.0000000000	9.0000000000	864.00	\N	\N	\N	\N	1	\N	\N	0	00	\N	3	\N	864.00	17.0000	146.88	0.00	0.0000	0.00	\N	\N	\N	0.00	0.0000	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07	\N	\N	\N	\N	07	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	0	\N	\N
22	8961	1	8961	8961	101	\N	TRASEIRO BOVINO RESFRIADO	\N	\N	\N	02013000	\N	\N	\N	\N	5101	KG	KG	KG	100.0000	100.0000	100.0000	19.0000000000	19.0000000000	1900.00	\N	\N	\N	\N	1	\N	\N	0	00	\N	3	\N	1900.00	17.0000	323.00	0.00	0.0000	0.00	\N	\N	\N	0.00	0.0000	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07	\N	\N	\N	\N	07	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	0	\N	\N
23	8962	1	8962	8962	101	\N	TRASEIRO BOVINO RESFRIADO	\N	\N	\N	02013000	\N	\N	\N	\N	5101	KG	KG	KG	100.0000	100.0000	100.0000	21.0000000000	21.0000000000	2100.00	\N	\N	\N	\N	1	\N	\N	0	00	\N	3	\N	2100.00	17.0000	357.00	0.00	0.0000	0.00	\N	\N	\N	0.00	0.0000	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07	\N	\N	\N	\N	07	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	0	\N	\N
24	8881	1	8881	8881	101	\N	TRASEIRO BOVINO RESFRIADO	\N	\N	\N	02013000	\N	\N	\N	\N	5101	KG	KG	KG	100.0000	100.0000	100.0000	13.5000000000	13.5000000000	1350.00	\N	\N	\N	\N	1	\N	\N	0	00	\N	3	\N	1350.00	17.0000	229.50	0.00	0.0000	0.00	\N	\N	\N	0.00	0.0000	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07	\N	\N	\N	\N	07	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	0	\N	\N
25	8882	1	8882	8882	101	\N	TRASEIRO BOVINO RESFRIADO	\N	\N	\N	02013000	\N	\N	\N	\N	5101	KG	KG	KG	100.0000	100.0000	100.0000	14.5000000000	14.5000000000	1450.00	\N	\N	\N	\N	1	\N	\N	0	00	\N	3	\N	1450.00	17.0000	246.50	0.00	0.0000	0.00	\N	\N	\N	0.00	0.0000	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07	\N	\N	\N	\N	07	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	0	\N	\N
26	8883	1	8883	8883	101	\N	TRASEIRO BOVINO RESFRIADO	\N	\N	\N	02013000	\N	\N	\N	\N	5101	KG	KG	KG	100.0000	100.0000	100.0000	15.5000000000	15.5000000000	1550.00	\N	\N	\N	\N	1	\N	\N	0	00	\N	3	\N	1550.00	17.0000	263.50	0.00	0.0000	0.00	\N	\N	\N	0.00	0.0000	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07	\N	\N	\N	\N	07	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	0	\N	\N
3	8503	1	8503	8503	101	\N	TRASEIRO BOVINO RESFRIADO	\N	\N	\N	02013000	\N	\N	\N	\N	5101	KG	KG	KG	100.0000	100.0000	100.0000	21.0000000000	21.0000000000	2100.00	\N	\N	\N	\N	1	\N	\N	0	00	\N	3	\N	2100.00	17.0000	357.00	0.00	0.0000	0.00	\N	\N	\N	0.00	0.0000	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07	\N	\N	\N	\N	07	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	0	\N	\N
4	8511	1	8511	8504	101	\N	TRASEIRO BOVINO RESFRIADO	\N	\N	\N	02013000	\N	\N	\N	\N	5101	KG	KG	KG	100.0000	100.0000	100.0000	19.0000000000	19.0000000000	1900.00	\N	\N	\N	\N	1	\N	\N	0	00	\N	3	\N	1900.00	17.0000	323.00	0.00	0.0000	0.00	\N	\N	\N	0.00	0.0000	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07	\N	\N	\N	\N	07	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	0	\N	\N
5	8512	1	8512	8505	101	\N	TRASEIRO BOVINO RESFRIADO	\N	\N	\N	02013000	\N	\N	\N	\N	5101	KG	KG	KG	100.0000	100.0000	100.0000	20.0000000000	20.0000000000	2000.00	\N	\N	\N	\N	1	\N	\N	0	00	\N	3	\N	2000.00	17.0000	340.00	0.00	0.0000	0.00	\N	\N	\N	0.00	0.0000	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07	\N	\N	\N	\N	07	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	0	\N	\N
6	1201	1	1201	1201	101	\N	TRASEIRO BOVINO RESFRIADO	\N	\N	\N	02013000	\N	\N	\N	\N	5101	KG	KG	KG	100.0000	100.0000	100.0000	10.5000000000	10.5000000000	1050.00	\N	\N	\N	\N	1	\N	\N	0	00	\N	3	\N	1050.00	17.0000	178.50	0.00	0.0000	0.00	\N	\N	\N	0.00	0.0000	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07	\N	\N	\N	\N	07	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	0	\N	\N
7	1202	1	1202	1202	101	\N	TRASEIRO BOVINO RESFRIADO	\N	\N	\N	02013000	\N	\N	\N	\N	5101	KG	KG	KG	100.0000	100.0000	100.0000	11.5000000000	11.5000000000	1150.00	\N	\N	\N	\N	1	\N	\N	0	00	\N	3	\N	1150.00	17.0000	195.50	0.00	0.0000	0.00	\N	\N	\N	0.00	0.0000	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07	\N	\N	\N	\N	07	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	0	\N	\N
7510	7501	1	\N	\N	7502	\N	GLIFOSATO 480 SL CX 5L	\N	\N	\N	38089324	\N	\N	\N	\N	5102	\N	CX	\N	1.0000	\N	\N	450.0000000000	\N	450.00	\N	\N	\N	\N	1	\N	\N	0	40	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
7511	7501	2	\N	\N	7503	\N	ADUBO FOLIAR	\N	\N	\N	38089324	\N	\N	\N	\N	5102	\N	L	\N	10.0000	\N	\N	45.0000000000	\N	450.00	\N	\N	\N	\N	1	\N	\N	0	40	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
7520	7502	1	\N	\N	7502	\N	GLIFOSATO 480 SL CX 5L	\N	\N	\N	38089324	\N	\N	\N	\N	5102	\N	CX	\N	2.0000	\N	\N	450.0000000000	\N	900.00	\N	\N	\N	\N	1	\N	\N	0	40	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
7521	7502	2	\N	\N	7503	\N	ADUBO FOLIAR	\N	\N	\N	38089324	\N	\N	\N	\N	5102	\N	L	\N	10.0000	\N	\N	45.0000000000	\N	450.00	\N	\N	\N	\N	1	\N	\N	0	40	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
7530	7503	1	\N	\N	7502	\N	GLIFOSATO 480 SL CX 5L	\N	\N	\N	38089324	\N	\N	\N	\N	5102	\N	CX	\N	3.0000	\N	\N	450.0000000000	\N	1350.00	\N	\N	\N	\N	1	\N	\N	0	40	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
7531	7503	2	\N	\N	7503	\N	ADUBO FOLIAR	\N	\N	\N	38089324	\N	\N	\N	\N	5102	\N	L	\N	10.0000	\N	\N	45.0000000000	\N	450.00	\N	\N	\N	\N	1	\N	\N	0	40	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
9	1401	1	1401	1401	101	\N	TRASEIRO BOVINO RESFRIADO	\N	\N	\N	02013000	\N	\N	\N	\N	5101	KG	KG	KG	100.0000	100.0000	100.0000	10.0000000000	10.0000000000	1000.00	\N	\N	\N	\N	1	\N	\N	0	00	\N	3	\N	1000.00	17.0000	170.00	0.00	0.0000	0.00	\N	\N	\N	0.00	0.0000	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07	\N	\N	\N	\N	07	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	0	\N	\N
\.

-- Data for Name: item_nota_fiscal_adicao; Type: TABLE DATA; Schema: korva_nfe; Owner: korva_owner
COPY korva_nfe.item_nota_fiscal_adicao (id_item_nota_fiscal_adicao, id_item_nota_fiscal, numero_adicao, codigo_fabricante, valor_desconto) FROM stdin;
\.

-- Data for Name: item_nota_fiscal_exportacao; Type: TABLE DATA; Schema: korva_nfe; Owner: korva_owner
COPY korva_nfe.item_nota_fiscal_exportacao (id_item_nota_fiscal_exportacao, id_item_nota_fiscal, registro_exportacao, chave_acesso_entrada, chave_acesso_remessa, quantidade_exportada) FROM stdin;
\.

-- Data for Name: item_nota_saida; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.item_nota_saida (sequencial_item_nota_saida, sequencial_nota_saida, sequencial_produto, quantidade, quantidade_caixa, valor_unitario, valor_total, valor_desconto, valor_icms_st) FROM stdin;
97501	97501	601	50.000	5.000	52.0000	2600.00	0.00	78.00
97502	97501	602	40.000	4.000	38.7500	1550.00	0.00	46.50
97503	97501	1	35.000	7.000	20.0000	700.00	0.00	21.00
97504	97502	601	20.000	2.000	60.0000	1200.00	0.00	0.00
97505	97503	601	50.000	5.000	52.0000	2600.00	0.00	0.00
97506	97504	602	49.000	5.000	38.7800	1900.00	0.00	0.00
97507	97505	1	15.000	3.000	20.0000	300.00	0.00	0.00
97601	97601	601	40.000	4.000	54.0000	2160.00	0.00	0.00
97602	97601	602	30.000	3.000	40.0000	1200.00	0.00	0.00
97603	97601	97601	6.000	6.000	100.0000	600.00	0.00	0.00
97604	97602	601	30.000	3.000	54.0000	1620.00	0.00	0.00
97605	97602	602	27.000	3.000	40.0000	1080.00	0.00	0.00
97607	97607	601	30.000	4.000	54.0000	1620.00	0.00	0.00
97608	97607	602	19.500	3.000	40.0000	780.00	0.00	0.00
\.

-- Data for Name: item_nota_servico; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto, descricao, quantidade, valor_unitario, valor_total, peso, inss, irrf, ipi, ipi_valor, icms, codigo_situacao_tributaria, codigo_unidade_medida, iss, codigo_natureza_operacao, csll, aliquota_issqn_nfe, base_pis, aliquota_pis, base_cofins, aliquota_cofins) FROM stdin;
93011	9301	S	\N	Abate de bovinos	190.000	25.5263	4850.00	\N	0.00	1.50	\N	\N	\N	\N	\N	\N	\N	1.00	2.00	4850.00	0.6500	4850.00	3.0000
93021	9302	S	\N	Desossa de carcaças	43.000	30.0116	1290.50	\N	0.00	1.50	\N	\N	\N	\N	\N	\N	\N	1.00	2.00	1290.50	0.6500	1290.50	3.0000
990011	99001	P	101	TRASEIRO BOVINO RESFRIADO	60.500	24.8000	1500.40	60.500	\N	\N	\N	\N	17.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990012	99001	P	205	DIANTEIRO BOVINO RESFRIADO COM OSSO, EMBALADO A VACUO EM CAIXAS DE PAPELAO ONDULADO DE VINTE QUILOS	80.700	18.5000	1492.95	80.700	\N	\N	\N	\N	17.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990013	99001	P	\N	SERVICO DE DESOSSA	0.000	0.0000	427.25	0.000	\N	\N	\N	\N	0.00	090	0	\N	\N	\N	\N	\N	\N	\N	\N
990021	99002	P	310	COSTELA BOVINA RESFRIADA LOTE 1	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990022	99002	P	310	COSTELA BOVINA RESFRIADA LOTE 2	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990023	99002	P	310	COSTELA BOVINA RESFRIADA LOTE 3	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990024	99002	P	310	COSTELA BOVINA RESFRIADA LOTE 4	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990025	99002	P	310	COSTELA BOVINA RESFRIADA LOTE 5	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990026	99002	P	310	COSTELA BOVINA RESFRIADA LOTE 6	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990027	99002	P	310	COSTELA BOVINA RESFRIADA LOTE 7	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990028	99002	P	310	COSTELA BOVINA RESFRIADA LOTE 8	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990029	99002	P	310	COSTELA BOVINA RESFRIADA LOTE 9	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990030	99002	P	310	COSTELA BOVINA RESFRIADA LOTE 10	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990031	99002	P	310	COSTELA BOVINA RESFRIADA LOTE 11	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990032	99002	P	310	COSTELA BOVINA RESFRIADA LOTE 12	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990033	99002	P	310	COSTELA BOVINA RESFRIADA LOTE 13	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990034	99002	P	310	COSTELA BOVINA RESFRIADA LOTE 14	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990035	99002	P	310	COSTELA BOVINA RESFRIADA LOTE 15	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990036	99002	P	310	COSTELA BOVINA RESFRIADA LOTE 16	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990041	99003	P	401	CORTE BOVINO RESFRIADO EMBALADO A VACUO 1	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990042	99003	P	402	CORTE BOVINO RESFRIADO EMBALADO A VACUO 2	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990043	99003	P	403	CORTE BOVINO RESFRIADO EMBALADO A VACUO 3	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990044	99003	P	404	CORTE BOVINO RESFRIADO EMBALADO A VACUO 4	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990111	99011	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 1	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990112	99011	P	310	DIANTEIRO BOVINO RESFRIADO COM OSSO, EMBALADO A VACUO EM CAIXAS DE PAPELAO ONDULADO DE VINTE QUILOS, LOTE 2026-0412	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990113	99011	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 3	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990114	99011	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 4	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990115	99011	P	310	CORTE BOVINO RESFRIADO EMBALADO A VACUO 5	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990121	99012	P	310	CORTE BOVINO RESFRIADO EMBALADO A VACUO 11	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990122	99012	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 12	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990123	99012	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 13	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990131	99013	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 21	782.000	21.9000	428189.30	19550.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990132	99013	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 22	782.000	21.9000	428189.30	19550.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990133	99013	P	310	CORTE BOVINO RESFRIADO EMBALADO A VACUO 23	782.000	21.9000	428189.30	19550.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990141	99014	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 31	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990142	99014	P	310	CORTE BOVINO RESFRIADO EMBALADO A VACUO 32	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990143	99014	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 33	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990144	99014	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 34	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990145	99014	P	310	CORTE BOVINO RESFRIADO EMBALADO A VACUO 35	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990146	99014	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 36	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990147	99014	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 37	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990148	99014	P	310	CORTE BOVINO RESFRIADO EMBALADO A VACUO 38	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990149	99014	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 39	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990150	99014	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 40	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990151	99014	P	310	CORTE BOVINO RESFRIADO EMBALADO A VACUO 41	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990161	99015	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 51	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990162	99015	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 52	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990163	99015	P	310	CORTE BOVINO RESFRIADO EMBALADO A VACUO 53	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990164	99015	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 54	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990165	99015	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 55	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990166	99015	P	310	CORTE BOVINO RESFRIADO EMBALADO A VACUO 56	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990167	99015	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 57	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990168	99015	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 58	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990169	99015	P	310	CORTE BOVINO RESFRIADO EMBALADO A VACUO 59	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990170	99015	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 60	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990171	99015	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 61	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990172	99015	P	310	CORTE BOVINO RESFRIADO EMBALADO A VACUO 62	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990173	99015	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 63	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990174	99015	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 64	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990175	99015	P	310	CORTE BOVINO RESFRIADO EMBALADO A VACUO 65	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990176	99015	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 66	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990177	99015	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 67	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990178	99015	P	310	CORTE BOVINO RESFRIADO EMBALADO A VACUO 68	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990179	99015	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 69	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990180	99015	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 70	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990181	99015	P	310	CORTE BOVINO RESFRIADO EMBALADO A VACUO 71	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990182	99015	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 72	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990183	99015	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 73	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990184	99015	P	310	CORTE BOVINO RESFRIADO EMBALADO A VACUO 74	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990185	99015	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 75	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990186	99015	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 76	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990187	99015	P	310	CORTE BOVINO RESFRIADO EMBALADO A VACUO 77	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990188	99015	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 78	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990189	99015	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 79	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990190	99015	P	310	CORTE BOVINO RESFRIADO EMBALADO A VACUO 80	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990191	99015	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 81	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990192	99015	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 82	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990193	99015	P	310	CORTE BOVINO RESFRIADO EMBALADO A VACUO 83	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990194	99015	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 84	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990201	99016	P	205	CORTE BOVINO RESFRIADO 1	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990202	99016	P	310	CORTE BOVINO RESFRIADO 2	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990203	99016	P	101	CORTE BOVINO RESFRIADO 3	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990204	99016	P	205	CORTE BOVINO RESFRIADO 4	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990205	99016	P	310	CORTE BOVINO RESFRIADO 5	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990206	99016	P	101	CORTE BOVINO RESFRIADO 6	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990207	99016	P	205	CORTE BOVINO RESFRIADO 7	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990208	99016	P	310	CORTE BOVINO RESFRIADO 8	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990209	99016	P	101	CORTE BOVINO RESFRIADO 9	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990210	99016	P	205	CORTE BOVINO RESFRIADO 10	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990211	99016	P	310	CORTE BOVINO RESFRIADO 11	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990212	99016	P	101	CORTE BOVINO RESFRIADO 12	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990213	99016	P	205	CORTE BOVINO RESFRIADO 13	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990214	99016	P	310	CORTE BOVINO RESFRIADO 14	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990215	99016	P	101	CORTE BOVINO RESFRIADO 15	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990216	99016	P	205	CORTE BOVINO RESFRIADO 16	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990217	99016	P	310	CORTE BOVINO RESFRIADO 17	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990218	99016	P	101	CORTE BOVINO RESFRIADO 18	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990219	99016	P	205	CORTE BOVINO RESFRIADO 19	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990220	99016	P	310	CORTE BOVINO RESFRIADO 20	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990221	99016	P	101	CORTE BOVINO RESFRIADO 21	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990222	99016	P	205	CORTE BOVINO RESFRIADO 22	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990223	99016	P	310	CORTE BOVINO RESFRIADO 23	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990224	99016	P	101	CORTE BOVINO RESFRIADO 24	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990225	99016	P	205	CORTE BOVINO RESFRIADO 25	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990226	99016	P	310	CORTE BOVINO RESFRIADO 26	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990227	99016	P	101	CORTE BOVINO RESFRIADO 27	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990228	99016	P	205	CORTE BOVINO RESFRIADO 28	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990229	99016	P	310	CORTE BOVINO RESFRIADO 29	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990230	99016	P	101	CORTE BOVINO RESFRIADO 30	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990241	99017	P	205	CORTE BOVINO RESFRIADO 1	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990242	99017	P	310	CORTE BOVINO RESFRIADO 2	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990243	99017	P	101	CORTE BOVINO RESFRIADO 3	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990244	99017	P	205	CORTE BOVINO RESFRIADO 4	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990245	99017	P	310	CORTE BOVINO RESFRIADO 5	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990246	99017	P	101	CORTE BOVINO RESFRIADO 6	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990247	99017	P	205	CORTE BOVINO RESFRIADO 7	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990248	99017	P	310	CORTE BOVINO RESFRIADO 8	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990249	99017	P	101	CORTE BOVINO RESFRIADO 9	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990250	99017	P	205	CORTE BOVINO RESFRIADO 10	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990251	99017	P	310	CORTE BOVINO RESFRIADO 11	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990252	99017	P	101	CORTE BOVINO RESFRIADO 12	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990253	99017	P	205	CORTE BOVINO RESFRIADO 13	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990301	99021	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 1	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990302	99021	P	310	DIANTEIRO BOVINO RESFRIADO COM OSSO, EMBALADO A VACUO EM CAIXAS DE VINTE QUILOS	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990303	99021	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 3	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990304	99021	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 4	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990305	99021	P	310	CORTE BOVINO RESFRIADO EMBALADO A VACUO 5	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990306	99021	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 6	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990307	99021	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 7	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990308	99021	P	310	CORTE BOVINO RESFRIADO EMBALADO A VACUO 8	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990309	99021	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 9	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990310	99021	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 10	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990311	99021	P	310	CORTE BOVINO RESFRIADO EMBALADO A VACUO 11	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990312	99021	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 12	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990321	99022	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 1	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990322	99022	P	310	DIANTEIRO BOVINO RESFRIADO COM OSSO, EMBALADO A VACUO EM CAIXAS DE VINTE QUILOS	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990323	99022	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 3	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990324	99022	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 4	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990325	99022	P	310	CORTE BOVINO RESFRIADO EMBALADO A VACUO 5	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990326	99022	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 6	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990327	99022	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 7	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990328	99022	P	310	CORTE BOVINO RESFRIADO EMBALADO A VACUO 8	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990329	99022	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 9	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990330	99022	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 10	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990341	99023	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 1	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990342	99023	P	310	DIANTEIRO BOVINO RESFRIADO COM OSSO, EMBALADO A VACUO EM CAIXAS DE VINTE QUILOS	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990343	99023	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 3	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990344	99023	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 4	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990345	99023	P	310	CORTE BOVINO RESFRIADO EMBALADO A VACUO 5	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990346	99023	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 6	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990347	99023	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 7	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990348	99023	P	310	CORTE BOVINO RESFRIADO EMBALADO A VACUO 8	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990349	99023	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 9	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990350	99023	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 10	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990361	99024	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 1	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990362	99024	P	310	DIANTEIRO BOVINO RESFRIADO COM OSSO, EMBALADO A VACUO EM CAIXAS DE VINTE QUILOS	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990363	99024	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 3	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990364	99024	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 4	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990365	99024	P	310	CORTE BOVINO RESFRIADO EMBALADO A VACUO 5	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990366	99024	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 6	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990367	99024	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 7	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990368	99024	P	310	CORTE BOVINO RESFRIADO EMBALADO A VACUO 8	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990369	99024	P	101	CORTE BOVINO RESFRIADO EMBALADO A VACUO 9	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990370	99024	P	205	CORTE BOVINO RESFRIADO EMBALADO A VACUO 10	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990391	99021	S	\N	ARMAZENAGEM EM CAMARA FRIA A MENOS DEZOITO GRAUS, COM CONTROLE DIARIO DE TEMPERATURA E RELATORIO SEMANAL AO CLIENTE	1.000	1000.0000	1000.00	\N	\N	1.50	\N	\N	\N	\N	UN	5.00	\N	\N	\N	\N	\N	\N	\N
990392	99021	S	\N	TRANSPORTE REFRIGERADO ATE O CENTRO DE DISTRIBUICAO	1.000	500.0000	500.00	\N	\N	1.00	\N	\N	\N	\N	UN	5.00	\N	\N	\N	\N	\N	\N	\N
990393	99021	S	\N	PALETIZACAO E ETIQUETAGEM	1.000	150.0000	150.00	\N	\N	0.00	\N	\N	\N	\N	UN	5.00	\N	\N	\N	\N	\N	\N	\N
990394	99021	S	\N	DESCARGA	1.000	100.0000	100.00	\N	\N	0.00	\N	\N	\N	\N	UN	5.00	\N	\N	\N	\N	\N	\N	\N
990401	99031	P	205	CORTE BOVINO RESFRIADO 1	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	5101.0	\N	\N	\N	\N	\N	\N
990402	99031	P	310	DIANTEIRO BOVINO RESFRIADO COM OSSO, EMBALADO A VACUO EM CAIXAS DE VINTE QUILOS	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	5101.0	\N	\N	\N	\N	\N	\N
990403	99031	P	101	CORTE BOVINO RESFRIADO 3	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	5101.0	\N	\N	\N	\N	\N	\N
990404	99031	P	205	CORTE BOVINO RESFRIADO 4	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	5101.0	\N	\N	\N	\N	\N	\N
990405	99031	P	310	CORTE BOVINO RESFRIADO 5	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	5101.0	\N	\N	\N	\N	\N	\N
990406	99031	P	101	CORTE BOVINO RESFRIADO 6	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	5101.0	\N	\N	\N	\N	\N	\N
990407	99031	P	205	CORTE BOVINO RESFRIADO 7	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	5101.0	\N	\N	\N	\N	\N	\N
990408	99031	P	310	CORTE BOVINO RESFRIADO 8	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	5101.0	\N	\N	\N	\N	\N	\N
990409	99031	P	101	CORTE BOVINO RESFRIADO 9	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	5101.0	\N	\N	\N	\N	\N	\N
990410	99031	P	205	CORTE BOVINO RESFRIADO 10	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	5101.0	\N	\N	\N	\N	\N	\N
990411	99031	P	310	CORTE BOVINO RESFRIADO 11	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	5101.0	\N	\N	\N	\N	\N	\N
990421	99032	P	205	CORTE BOVINO RESFRIADO 1	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	5101.0	\N	\N	\N	\N	\N	\N
990422	99032	P	310	DIANTEIRO BOVINO RESFRIADO COM OSSO, EMBALADO A VACUO EM CAIXAS DE VINTE QUILOS	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	5101.0	\N	\N	\N	\N	\N	\N
990423	99032	P	101	CORTE BOVINO RESFRIADO 3	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	5101.0	\N	\N	\N	\N	\N	\N
990424	99032	P	205	CORTE BOVINO RESFRIADO 4	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	5101.0	\N	\N	\N	\N	\N	\N
990425	99032	P	310	CORTE BOVINO RESFRIADO 5	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	5101.0	\N	\N	\N	\N	\N	\N
990426	99032	P	101	CORTE BOVINO RESFRIADO 6	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	5101.0	\N	\N	\N	\N	\N	\N
990427	99032	P	205	CORTE BOVINO RESFRIADO 7	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	5101.0	\N	\N	\N	\N	\N	\N
990428	99032	P	310	CORTE BOVINO RESFRIADO 8	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	5101.0	\N	\N	\N	\N	\N	\N
990429	99032	P	101	CORTE BOVINO RESFRIADO 9	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	5101.0	\N	\N	\N	\N	\N	\N
990430	99032	P	205	CORTE BOVINO RESFRIADO 10	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	5101.0	\N	\N	\N	\N	\N	\N
990431	99032	P	310	CORTE BOVINO RESFRIADO 11	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	5101.0	\N	\N	\N	\N	\N	\N
990432	99032	P	101	CORTE BOVINO RESFRIADO 12	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	5101.0	\N	\N	\N	\N	\N	\N
990451	99033	P	205	CORTE BOVINO RESFRIADO 1	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990452	99033	P	310	DIANTEIRO BOVINO RESFRIADO COM OSSO, EMBALADO A VACUO EM CAIXAS DE VINTE QUILOS	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990453	99033	P	101	CORTE BOVINO RESFRIADO 3	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990454	99033	P	205	CORTE BOVINO RESFRIADO 4	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990491	99031	S	\N	MANUTENÇÃO PREVENTIVA DA CÂMARA FRIA DO CLIENTE NA UNIDADE SUL	1.000	1000.0000	1000.00	\N	\N	1.50	\N	\N	\N	\N	UN	5.00	\N	\N	\N	\N	\N	\N	\N
990492	99031	S	\N	FRETE DE RETORNO DAS CAIXAS	1.000	200.0000	200.00	\N	\N	1.00	\N	\N	\N	\N	UN	5.00	\N	\N	\N	\N	\N	\N	\N
990493	99031	S	\N	ARMAZENAGEM	1.000	550.0000	550.00	\N	\N	0.00	\N	\N	\N	\N	UN	5.00	\N	\N	\N	\N	\N	\N	\N
990494	99032	S	\N	TRANSPORTE REFRIGERADO ATE O CENTRO DE DISTRIBUICAO	1.000	300.0000	300.00	\N	\N	1.50	\N	\N	\N	\N	UN	5.00	\N	\N	\N	\N	\N	\N	\N
990495	99032	S	\N	DESCARGA	1.000	200.0000	200.00	\N	\N	0.00	\N	\N	\N	\N	UN	5.00	\N	\N	\N	\N	\N	\N	\N
990496	99033	S	\N	ARMAZENAGEM EM CÂMARA FRIA A MENOS DEZOITO GRAUS COM CONTROLE DIÁRIO	1.000	300.0000	300.00	\N	\N	\N	\N	\N	\N	\N	UN	5.00	\N	\N	\N	\N	\N	\N	\N
990497	99033	S	\N	DESCARGA	1.000	100.0000	100.00	\N	\N	\N	\N	\N	\N	\N	UN	5.00	\N	\N	\N	\N	\N	\N	\N
990501	99041	P	205	CORTE BOVINO RESFRIADO 1	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990502	99041	P	310	DIANTEIRO BOVINO RESFRIADO COM OSSO, EMBALADO A VACUO EM CAIXAS DE VINTE QUILOS	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990503	99041	P	101	CORTE BOVINO RESFRIADO 3	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990504	99041	P	205	CORTE BOVINO RESFRIADO 4	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990505	99041	P	310	CORTE BOVINO RESFRIADO 5	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990506	99041	P	101	CORTE BOVINO RESFRIADO 6	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990507	99041	P	205	CORTE BOVINO RESFRIADO 7	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990508	99041	P	310	CORTE BOVINO RESFRIADO 8	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990509	99041	P	101	CORTE BOVINO RESFRIADO 9	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990510	99041	P	205	CORTE BOVINO RESFRIADO 10	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990511	99041	P	310	CORTE BOVINO RESFRIADO 11	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990512	99041	P	101	CORTE BOVINO RESFRIADO 12	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990513	99041	P	205	CORTE BOVINO RESFRIADO 13	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990514	99041	P	9801	HERBICIDA GLIFOSATO 480 SL 20L	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	L	\N	\N	\N	\N	\N	\N	\N	\N
990521	99042	P	9801	HERBICIDA GLIFOSATO 480 SL 20L	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	L	\N	\N	\N	\N	\N	\N	\N	\N
990522	99042	P	310	DIANTEIRO BOVINO RESFRIADO COM OSSO, EMBALADO A VACUO EM CAIXAS DE VINTE QUILOS	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990523	99042	P	101	CORTE BOVINO RESFRIADO 3	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990524	99042	P	205	CORTE BOVINO RESFRIADO 4	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990525	99042	P	310	CORTE BOVINO RESFRIADO 5	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990526	99042	P	101	CORTE BOVINO RESFRIADO 6	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990541	99043	P	205	CORTE BOVINO RESFRIADO 1	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990542	99043	P	310	DIANTEIRO BOVINO RESFRIADO COM OSSO, EMBALADO A VACUO EM CAIXAS DE VINTE QUILOS	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990543	99043	P	101	CORTE BOVINO RESFRIADO 3	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990544	99043	P	205	CORTE BOVINO RESFRIADO 4	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990545	99043	P	310	CORTE BOVINO RESFRIADO 5	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990546	99043	P	101	CORTE BOVINO RESFRIADO 6	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990547	99043	P	205	CORTE BOVINO RESFRIADO 7	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990548	99043	P	9801	HERBICIDA GLIFOSATO 480 SL 20L	25.000	21.9000	547.50	25.000	\N	\N	\N	\N	12.00	000	L	\N	\N	\N	\N	\N	\N	\N	\N
990591	99042	S	\N	DESOSSA E EMBALAGEM A VACUO DE CORTES ESPECIAIS DO TRASEIRO COM ETIQUETAGEM POR PECA E LOTE	1.000	800.0000	800.00	\N	\N	\N	\N	\N	\N	\N	UN	5.00	\N	\N	\N	\N	\N	\N	\N
990592	99042	S	\N	FRETE REFRIGERADO ATE O CENTRO DE DISTRIBUICAO	1.000	500.0000	500.00	\N	\N	\N	\N	\N	\N	\N	UN	5.00	\N	\N	\N	\N	\N	\N	\N
990593	99042	S	\N	ARMAZENAGEM EM CAMARA FRIA	1.000	200.0000	200.00	\N	\N	\N	\N	\N	\N	\N	UN	5.00	\N	\N	\N	\N	\N	\N	\N
990594	99042	S	\N	DESCARGA	1.000	100.0000	100.00	\N	\N	\N	\N	\N	\N	\N	UN	5.00	\N	\N	\N	\N	\N	\N	\N
990601	99061	P	205	CORTE BOVINO RESFRIADO 1	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990602	99061	P	310	CORTE BOVINO RESFRIADO 2	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990603	99061	P	101	CORTE BOVINO RESFRIADO 3	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990604	99061	P	205	CORTE BOVINO RESFRIADO 4	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990605	99061	P	310	CORTE BOVINO RESFRIADO 5	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990606	99061	P	101	CORTE BOVINO RESFRIADO 6	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990607	99061	P	205	CORTE BOVINO RESFRIADO 7	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990608	99061	P	310	CORTE BOVINO RESFRIADO 8	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990609	99061	P	101	CORTE BOVINO RESFRIADO 9	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990610	99061	P	205	CORTE BOVINO RESFRIADO 10	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990611	99061	P	310	CORTE BOVINO RESFRIADO 11	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990612	99061	P	101	CORTE BOVINO RESFRIADO 12	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990613	99061	P	205	CORTE BOVINO RESFRIADO 13	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990614	99061	P	\N	MERCADORIA ACONDICIONADA EM CAIXAS DE PAPELAO ONDULADO COM SACO PLASTICO INTERNO, IDENTIFICADAS COM ETIQUETA DO SIF, DATA DE PRODUCAO, VALIDADE E PESO LIQUIDO; TRANSPORTE EM VEICULO REFRIGERADO ENTRE 0 E 4 GRAUS, CONFORME O CONTRATO DE FORNECIMENTO 2026/14 E A LEGISLACAO SANITARIA VIGENTE.	0.000	0.0000	0.00	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N
990621	99062	P	205	CORTE BOVINO RESFRIADO 1	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990622	99062	P	310	CORTE BOVINO RESFRIADO 2	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990623	99062	P	101	CORTE BOVINO RESFRIADO 3	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990624	99062	P	205	CORTE BOVINO RESFRIADO 4	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990625	99062	P	310	CORTE BOVINO RESFRIADO 5	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990661	99063	P	205	INSUMO AGRICOLA 1	25.000	21.9000	547.50	\N	\N	\N	0.00	0.00	12.00	000	SC	\N	\N	\N	\N	\N	\N	\N	\N
990662	99063	P	310	INSUMO AGRICOLA 2	25.000	21.9000	547.50	\N	\N	\N	0.00	0.00	12.00	000	SC	\N	\N	\N	\N	\N	\N	\N	\N
990663	99063	P	101	SEMENTE DE SOJA TRATADA CULTIVAR BRS 1010 IPRO, SACO DE 40 KG	25.000	21.9000	547.50	\N	\N	\N	0.00	0.00	12.00	000	SC	\N	\N	\N	\N	\N	\N	\N	\N
990664	99063	P	205	INSUMO AGRICOLA 4	25.000	21.9000	547.50	\N	\N	\N	0.00	0.00	12.00	000	SC	\N	\N	\N	\N	\N	\N	\N	\N
990665	99063	P	310	INSUMO AGRICOLA 5	25.000	21.9000	547.50	\N	\N	\N	0.00	0.00	\N	000	SC	\N	\N	\N	\N	\N	\N	\N	\N
990666	99063	P	101	INSUMO AGRICOLA 6	25.000	21.9000	547.50	\N	\N	\N	0.00	0.00	12.00	000	SC	\N	\N	\N	\N	\N	\N	\N	\N
990667	99063	P	205	INSUMO AGRICOLA 7	25.000	21.9000	547.50	\N	\N	\N	0.00	0.00	12.00	000	SC	\N	\N	\N	\N	\N	\N	\N	\N
990668	99063	P	310	INSUMO AGRICOLA 8	25.000	21.9000	547.50	\N	\N	\N	0.00	0.00	12.00	000	SC	\N	\N	\N	\N	\N	\N	\N	\N
990669	99063	P	101	INSUMO AGRICOLA 9	25.000	21.9000	547.50	\N	\N	\N	0.00	0.00	12.00	000	SC	\N	\N	\N	\N	\N	\N	\N	\N
990670	99063	P	205	INSUMO AGRICOLA 10	25.000	21.9000	547.50	\N	\N	\N	0.00	0.00	12.00	000	SC	\N	\N	\N	\N	\N	\N	\N	\N
990671	99063	P	310	INSUMO AGRICOLA 11	25.000	21.9000	547.50	\N	\N	\N	0.00	0.00	12.00	000	SC	\N	\N	\N	\N	\N	\N	\N	\N
990672	99063	P	101	INSUMO AGRICOLA 12	25.000	21.9000	547.50	\N	\N	\N	0.00	0.00	12.00	000	SC	\N	\N	\N	\N	\N	\N	\N	\N
990673	99063	P	205	INSUMO AGRICOLA 13	25.000	21.9000	547.50	\N	\N	\N	0.00	0.00	12.00	000	SC	\N	\N	\N	\N	\N	\N	\N	\N
990674	99063	P	310	INSUMO AGRICOLA 14	25.000	21.9000	547.50	\N	\N	\N	0.00	0.00	12.00	000	SC	\N	\N	\N	\N	\N	\N	\N	\N
990675	99063	P	101	INSUMO AGRICOLA 15	25.000	21.9000	547.50	\N	\N	\N	0.00	0.00	12.00	000	SC	\N	\N	\N	\N	\N	\N	\N	\N
990676	99063	P	205	INSUMO AGRICOLA 16	25.000	21.9000	547.50	\N	\N	\N	0.00	0.00	12.00	000	SC	\N	\N	\N	\N	\N	\N	\N	\N
990681	99064	P	205	CORTE BOVINO RESFRIADO 1	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990682	99064	P	310	CORTE BOVINO RESFRIADO 2	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990683	99064	P	101	CORTE BOVINO RESFRIADO 3	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990684	99064	P	205	CORTE BOVINO RESFRIADO 4	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	CX	\N	\N	\N	\N	\N	\N	\N	\N
990685	99064	P	310	CORTE BOVINO RESFRIADO 5	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990686	99064	P	101	CORTE BOVINO RESFRIADO 6	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990687	99064	P	205	CORTE BOVINO RESFRIADO 7	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990688	99064	P	310	CORTE BOVINO RESFRIADO 8	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	CX	\N	\N	\N	\N	\N	\N	\N	\N
990689	99064	P	101	CORTE BOVINO RESFRIADO 9	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990690	99064	P	205	CORTE BOVINO RESFRIADO 10	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990691	99064	P	310	CORTE BOVINO RESFRIADO 11	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990692	99064	P	101	CORTE BOVINO RESFRIADO 12	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	CX	\N	\N	\N	\N	\N	\N	\N	\N
990693	99064	P	205	CORTE BOVINO RESFRIADO 13	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990694	99064	P	310	CORTE BOVINO RESFRIADO 14	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990695	99064	P	101	CORTE BOVINO RESFRIADO 15	25.000	21.9000	547.50	25.000	\N	\N	0.00	0.00	12.00	000	KG	\N	\N	\N	\N	\N	\N	\N	\N
990861	99086	P	8601	CORTE BOVINO 1	2.000	18.5000	453.25	24.500	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990862	99086	P	8602	CORTE BOVINO 2	4.000	18.5000	906.50	49.000	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990863	99086	P	8603	CORTE BOVINO 3	6.000	18.5000	1359.75	73.500	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990864	99086	P	8604	CORTE BOVINO 4	8.000	18.5000	1813.00	98.000	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990865	99086	P	8605	CORTE BOVINO 5	10.000	18.5000	2266.25	122.500	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990866	99086	P	8606	CORTE BOVINO 6	12.000	18.5000	2719.50	147.000	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990867	99086	P	8607	CORTE BOVINO 7	14.000	18.5000	3172.75	171.500	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990868	99086	P	8608	CORTE BOVINO 8	16.000	18.5000	3626.00	196.000	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990869	99086	P	8609	CORTE BOVINO 9	18.000	18.5000	4079.25	220.500	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990870	99086	P	8610	CORTE BOVINO 10	20.000	18.5000	4532.50	245.000	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990871	99086	P	8611	CORTE BOVINO 11	22.000	18.5000	4985.75	269.500	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990872	99086	P	8612	CORTE BOVINO 12	24.000	18.5000	5439.00	294.000	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990873	99086	P	8613	SEBO BOVINO INDUSTRIAL	26.000	18.5000	5892.25	318.500	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990874	99086	P	8614	OSSO BOVINO PARA FARINHA	28.000	18.5000	6345.50	343.000	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990875	99086	P	8615	CHIFRE E CASCO	30.000	18.5000	6798.75	367.500	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990876	99086	P	8616	SANGUE BOVINO	32.000	18.5000	7252.00	392.000	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990877	99086	P	8617	COURO VERDE SALGADO	34.000	18.5000	7705.25	416.500	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990878	99086	P	8618	BILIS BOVINA	36.000	18.5000	8158.50	441.000	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990879	99086	P	8619	GORDURA DE ABATE	38.000	18.5000	8611.75	465.500	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990901	99087	P	8601	CORTE BOVINO 1	3.000	19.9000	597.00	30.000	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990902	99087	P	8602	CORTE BOVINO 2	6.000	19.9000	1194.00	60.000	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990903	99087	P	8603	CORTE BOVINO 3	9.000	19.9000	1791.00	90.000	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990904	99087	P	8604	CORTE BOVINO 4	12.000	19.9000	2388.00	120.000	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990905	99087	P	8605	CORTE BOVINO 5	15.000	19.9000	2985.00	150.000	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990906	99087	P	8606	CORTE BOVINO 6	18.000	19.9000	3582.00	180.000	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990907	99087	P	8607	CORTE BOVINO 7	21.000	19.9000	4179.00	210.000	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990908	99087	P	8608	CORTE BOVINO 8	24.000	19.9000	4776.00	240.000	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990909	99087	P	8609	CORTE BOVINO 9	27.000	19.9000	5373.00	270.000	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990910	99087	P	8610	CORTE BOVINO 10	30.000	19.9000	5970.00	300.000	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990911	99087	P	8611	CORTE BOVINO 11	33.000	19.9000	6567.00	330.000	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990912	99087	P	8612	CORTE BOVINO 12	36.000	19.9000	7164.00	360.000	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
990913	99087	P	8613	CORTE BOVINO 13	39.000	19.9000	7761.00	390.000	\N	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N
991011	99101	S	9001	ABATE DE BOVINOS	40.000	35.0000	1400.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
991012	99101	S	9002	DESOSSA, REFILE E EMBALAGEM A VACUO DE CORTES BOVINOS EM CAIXAS DE PAPELAO ONDULADO, COM ETIQUETAGEM POR LOTE, PESAGEM INDIVIDUAL DAS PECAS E ARMAZENAGEM EM CAMARA FRIA ATE A EXPEDICAO	28.000	30.0000	840.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
991013	99101	S	9003	TAXA DE INSPECAO SANITARIA	0.000	0.0000	140.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
\.

-- Data for Name: item_pagamento_eletronico; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_titulo_pagar, data_envio, retorno, id_titulo_pagar_modalidade) FROM stdin;
96001	96001	2026-12-16 10:00:00	\N	\N
96901	96901	2026-12-14 10:00:00	O	96901
96902	96901	2026-12-14 10:00:00	R	96902
\.

-- Data for Name: item_pedido; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_und_pedido, quantidade_peso_pedido, quantidade_faturar, quantidade_expedido, quantidade_peso, quantidade_peso_bruto, valor_unitario, valor_total, expedido, modo_embarque, numero_lote_produto, seq_conta_corrente_entrada, tipo_unidade_medida, cancelado, rotulo, quantidade_original, desconto_contratual, id_cultura, desconto, peso_medio_estoque, quantidade_corte, composicao, peso_minimo_embarque, valor_unitario_tabela, valor_unitario_minimo, peso_minimo_negociado, acrescimo_financeiro, data_validade, preco_custo, peso_minimo_expedicao, comissao, permite_carregar_producao_dia, peso_bruto, sequencial_produto_faturamento, unidade_medida_faturamento, quantidade_faturamento, valor_unitario_faturamento, desativar_contrato, id_ordem_venda, id_destino_abate, limite_credito_cliente, codigo_item_pedido_cliente, codigo_produto_cliente, quantidade_auxiliar, observacao, numero_drawnback, id_campanha_fifo, sequencial_tabela_preco, id_contrato, id_tabela_pcp, valor_unitario_us, trava_qtde_item_refaturado, quantidade_resgatada, data_corte, usuario_corte, justificativa_corte, data_descarte, usuario_descarte, quantidade_devolvida, codigo_motivo_devolucao, tipo_devolucao, descricao_faturamento, id_integracao_ravex) FROM stdin;
115601	115601	11561	50.000	\N	\N	50.000	\N	50.000	\N	58.9000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
115602	115602	11561	100.000	\N	\N	100.000	\N	100.000	\N	58.9000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
115603	115603	11561	150.000	\N	\N	150.000	\N	150.000	\N	58.9000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
115611	115611	11561	50.000	\N	\N	50.000	\N	50.000	\N	58.9000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
115612	115612	11561	50.000	\N	\N	50.000	\N	50.000	\N	58.9000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
115801	115801	11581	40.000	\N	\N	40.000	\N	40.000	\N	30.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
115802	115802	11581	80.000	\N	\N	80.000	\N	80.000	\N	30.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
115811	115811	11583	10.000	\N	\N	\N	\N	\N	\N	59.5000	\N	0	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
115812	115812	11583	20.000	\N	\N	\N	\N	\N	\N	59.5000	\N	0	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
115901	115901	1	4.000	\N	\N	100.000	\N	100.000	\N	10.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
115902	115902	1	4.000	\N	\N	100.000	\N	100.000	\N	10.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
116001	116001	1	10.000	\N	\N	100.000	\N	100.000	\N	10.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
116002	116002	1	20.000	\N	\N	200.000	\N	200.000	\N	10.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
116003	116003	1	30.000	\N	\N	300.000	\N	300.000	\N	10.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
1201	1201	1	4.000	\N	\N	100.000	\N	100.000	\N	10.5000	\N	1	L	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
1202	1202	1	4.000	\N	\N	100.000	\N	100.000	\N	11.5000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
1211	1211	1	4.000	\N	\N	0.000	\N	0.000	\N	11.5000	\N	0	\N	\N	\N	U	\N	\N	\N	0.0000	\N	\N	25.000	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
1401	1401	1	4.000	\N	\N	100.000	\N	100.000	\N	10.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
1402	1402	1	4.000	\N	\N	100.000	\N	100.000	\N	11.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
1403	1403	1	4.000	\N	\N	100.000	\N	100.000	\N	12.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
1404	1404	1	4.000	\N	\N	100.000	\N	100.000	\N	13.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
15801	15801	1	5.000	\N	\N	125.000	\N	125.000	\N	10.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
15802	15802	1	5.000	\N	\N	96.000	\N	96.000	\N	9.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
17311	17311	1	17.000	\N	\N	17.000	17.000	425.000	\N	18.5000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
17312	17312	1	3.000	\N	\N	3.000	3.000	75.000	\N	18.5000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
17321	17321	1	11.000	\N	\N	11.000	11.000	275.000	\N	18.5000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
17331	17331	1	21.000	\N	\N	21.000	21.000	525.000	\N	18.5000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5001	5001	\N	10.000	\N	\N	10.000	\N	251.000	\N	203.7000	\N	1	\N	\N	\N	U	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5002	5002	\N	10.000	\N	\N	10.000	\N	252.000	\N	207.4000	\N	1	\N	\N	\N	U	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5003	5003	\N	10.000	\N	\N	10.000	\N	253.000	\N	211.1000	\N	1	\N	\N	\N	U	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5004	5004	\N	10.000	\N	\N	10.000	\N	254.000	\N	214.8000	\N	1	\N	\N	\N	U	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5005	5005	\N	10.000	\N	\N	10.000	\N	255.000	\N	218.5000	\N	1	\N	\N	\N	U	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5006	5006	\N	10.000	\N	\N	10.000	\N	256.000	\N	222.2000	\N	1	\N	\N	\N	U	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5007	5007	\N	10.000	\N	\N	10.000	\N	257.000	\N	225.9000	\N	1	\N	\N	\N	U	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5008	5008	\N	10.000	\N	\N	10.000	\N	258.000	\N	229.6000	\N	1	\N	\N	\N	U	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5009	5009	3	10.000	\N	\N	259.000	\N	259.000	274.000	18.5000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5010	5010	1	10.000	\N	\N	260.000	\N	260.000	275.000	18.5000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5011	5011	\N	10.000	\N	\N	10.000	\N	261.000	\N	150.7000	\N	1	\N	\N	\N	U	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5012	5012	\N	10.000	\N	\N	10.000	\N	262.000	\N	154.4000	\N	1	\N	\N	\N	U	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5013	5013	\N	10.000	\N	\N	10.000	\N	263.000	\N	158.1000	\N	1	\N	\N	\N	U	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5014	5014	\N	10.000	\N	\N	10.000	\N	264.000	\N	161.8000	\N	1	\N	\N	\N	U	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5015	5015	\N	10.000	\N	\N	10.000	\N	265.000	\N	165.5000	\N	1	\N	\N	\N	U	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5016	5016	\N	10.000	\N	\N	10.000	\N	266.000	\N	169.2000	\N	1	\N	\N	\N	U	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5017	5017	\N	10.000	\N	\N	10.000	\N	267.000	\N	172.9000	\N	1	\N	\N	\N	U	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5018	5018	\N	10.000	\N	\N	10.000	\N	268.000	\N	176.6000	\N	1	\N	\N	\N	U	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5019	5019	\N	10.000	\N	\N	10.000	\N	269.000	\N	180.3000	\N	1	\N	\N	\N	U	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5020	5020	\N	10.000	\N	\N	10.000	\N	270.000	\N	184.0000	\N	1	\N	\N	\N	U	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5021	5021	3	4.000	\N	\N	96.000	\N	96.000	102.000	18.5000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5022	5022	\N	8.000	\N	\N	8.000	\N	\N	\N	262.5000	\N	0	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5023	5023	\N	8.000	\N	\N	8.000	\N	\N	\N	262.5000	\N	0	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5024	5024	\N	8.000	\N	\N	8.000	\N	\N	\N	262.5000	\N	0	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5025	5025	\N	8.000	\N	\N	8.000	\N	\N	\N	262.5000	\N	0	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5026	5026	\N	8.000	\N	\N	8.000	\N	\N	\N	262.5000	\N	0	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5027	5027	\N	8.000	\N	\N	8.000	\N	\N	\N	262.5000	\N	0	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5028	5028	\N	8.000	\N	\N	8.000	\N	\N	\N	262.5000	\N	0	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5029	5029	\N	8.000	\N	\N	8.000	\N	\N	\N	262.5000	\N	0	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5030	5030	\N	6.000	\N	\N	6.000	\N	\N	\N	291.6667	\N	0	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5101	5101	2	12.000	\N	\N	300.000	\N	300.000	318.000	18.5000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5102	5102	3	8.000	\N	\N	200.000	\N	200.000	212.000	18.5000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5601	5601	601	40.000	\N	\N	40.000	\N	\N	\N	27.5000	\N	1	B	\N	\N	P	\N	\N	40.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5602	5601	602	20.000	\N	\N	20.000	\N	\N	\N	27.5000	\N	1	B	\N	\N	P	\N	\N	20.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5603	5602	601	24.000	\N	\N	24.000	\N	\N	\N	27.5000	\N	1	B	\N	\N	P	\N	\N	24.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5604	5602	602	16.000	\N	\N	16.000	\N	\N	\N	27.5000	\N	1	B	\N	\N	P	\N	\N	16.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5651	5651	601	500.000	\N	\N	500.000	\N	\N	\N	27.5000	\N	1	B	\N	\N	P	\N	\N	500.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5652	5652	602	600.000	\N	\N	600.000	\N	\N	\N	27.5000	\N	1	B	\N	\N	P	\N	\N	600.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5661	5661	601	600.000	\N	\N	600.000	\N	\N	\N	27.5000	\N	1	B	\N	\N	P	\N	\N	600.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5701	5701	601	50.000	50.000	50.000	50.000	50.000	50.000	\N	27.5000	\N	1	B	\N	\N	P	\N	\N	50.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5702	5702	602	30.000	30.000	30.000	30.000	30.000	30.000	\N	27.5000	\N	1	B	\N	\N	P	\N	\N	30.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5703	5703	601	40.000	40.000	40.000	40.000	40.000	40.000	\N	27.5000	\N	1	B	\N	\N	P	\N	\N	40.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5704	5704	601	20.000	20.000	20.000	20.000	0.000	0.000	\N	27.5000	\N	0	B	\N	\N	P	\N	\N	20.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5705	5704	602	16.000	16.000	16.000	16.000	0.000	0.000	\N	27.5000	\N	0	B	\N	\N	P	\N	\N	16.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5710	5710	601	30.000	30.000	30.000	30.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	30.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5711	5711	601	25.000	25.000	25.000	25.000	12.000	12.350	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	25.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5712	5712	602	18.500	18.500	18.500	18.500	0.000	0.000	\N	27.4567	\N	0	L	\N	\N	P	\N	\N	18.500	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5713	5713	601	10.000	10.000	10.000	10.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	10.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5714	5714	601	40.000	40.000	40.000	40.000	40.000	40.000	\N	27.5000	\N	1	L	\N	\N	P	\N	\N	40.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5715	5715	602	12.000	12.000	12.000	12.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	12.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5716	5716	601	7.333	7.333	7.333	7.333	0.000	0.000	\N	27.4567	\N	0	L	\N	\N	P	\N	\N	7.333	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5717	5716	602	3.125	3.125	3.125	3.125	0.000	0.000	\N	19.9999	\N	0	L	\N	\N	P	\N	\N	3.125	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5720	5720	601	12.000	\N	\N	\N	\N	\N	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	12.000	0.0000	\N	0.0000	\N	\N	0	\N	27.5000	26.8000	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5721	5720	603	4.000	\N	\N	\N	\N	\N	\N	15.0000	\N	0	L	\N	\N	U	\N	\N	4.000	0.0000	\N	0.0000	\N	\N	0	\N	15.0000	14.0000	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5730	5730	601	50.000	\N	\N	\N	\N	\N	\N	28.0000	\N	0	L	\N	\N	U	\N	\N	50.000	0.0000	\N	0.0000	\N	\N	0	\N	28.0000	26.5000	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5731	5730	602	30.000	\N	\N	\N	\N	\N	\N	30.0000	\N	0	L	\N	\N	U	\N	\N	30.000	0.0000	\N	0.0000	\N	\N	0	\N	30.0000	28.4000	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5732	5730	604	18.500	\N	\N	\N	\N	\N	\N	24.5000	\N	0	L	\N	\N	U	\N	\N	18.500	0.0000	\N	0.0000	\N	\N	0	\N	24.5000	23.2000	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5735	5735	603	50.000	\N	\N	\N	\N	\N	\N	15.0000	\N	0	B	\N	\N	P	\N	\N	50.000	0.0000	\N	0.0000	\N	\N	0	\N	15.0000	14.0000	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57900	5790	5790	20.000	\N	\N	\N	\N	\N	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	20.000	0.0000	\N	\N	\N	\N	0	\N	27.5000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57901	5790	5794	15.000	\N	\N	\N	\N	\N	\N	18.1250	\N	0	L	\N	\N	P	\N	\N	15.000	0.0000	\N	\N	\N	\N	0	\N	18.1250	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57902	5790	5792	4.000	\N	\N	\N	\N	\N	\N	15.0000	\N	0	L	\N	\N	U	\N	\N	4.000	0.0000	\N	\N	\N	\N	0	\N	15.0000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57920	5792	5790	12.000	\N	\N	\N	\N	\N	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	12.000	0.0000	\N	\N	\N	\N	0	\N	27.5000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57921	5792	5791	8.000	\N	\N	\N	\N	\N	\N	29.9000	\N	0	L	\N	\N	P	\N	\N	8.000	0.0000	\N	\N	\N	\N	0	\N	29.9000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57930	5793	5793	6.000	\N	\N	\N	\N	\N	\N	24.0000	\N	0	L	\N	\N	P	\N	\N	6.000	0.0000	\N	\N	\N	\N	0	\N	24.0000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57940	5791	5790	2.000	\N	\N	\N	\N	\N	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	2.000	0.0000	\N	\N	\N	\N	0	\N	27.5000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57941	5791	5791	3.000	\N	\N	\N	\N	\N	\N	29.9000	\N	0	L	\N	\N	P	\N	\N	3.000	0.0000	\N	\N	\N	\N	0	\N	29.9000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57942	5791	5792	4.000	\N	\N	\N	\N	\N	\N	15.0000	\N	0	L	\N	\N	U	\N	\N	4.000	0.0000	\N	\N	\N	\N	0	\N	15.0000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57943	5791	5793	5.000	\N	\N	\N	\N	\N	\N	24.0000	\N	0	L	\N	\N	P	\N	\N	5.000	0.0000	\N	\N	\N	\N	0	\N	24.0000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57944	5791	5794	6.000	\N	\N	\N	\N	\N	\N	18.1250	\N	0	L	\N	\N	P	\N	\N	6.000	0.0000	\N	\N	\N	\N	0	\N	18.1250	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57945	5791	5790	7.000	\N	\N	\N	\N	\N	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	7.000	0.0000	\N	\N	\N	\N	0	\N	27.5000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57946	5791	5791	8.000	\N	\N	\N	\N	\N	\N	29.9000	\N	0	L	\N	\N	P	\N	\N	8.000	0.0000	\N	\N	\N	\N	0	\N	29.9000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57947	5791	5792	9.000	\N	\N	\N	\N	\N	\N	15.0000	\N	0	L	\N	\N	U	\N	\N	9.000	0.0000	\N	\N	\N	\N	0	\N	15.0000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57948	5791	5793	10.000	\N	\N	\N	\N	\N	\N	24.0000	\N	0	L	\N	\N	P	\N	\N	10.000	0.0000	\N	\N	\N	\N	0	\N	24.0000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57949	5791	5794	11.000	\N	\N	\N	\N	\N	\N	18.1250	\N	0	L	\N	\N	P	\N	\N	11.000	0.0000	\N	\N	\N	\N	0	\N	18.1250	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57950	5791	5790	12.000	\N	\N	\N	\N	\N	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	12.000	0.0000	\N	\N	\N	\N	0	\N	27.5000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57951	5791	5791	13.000	\N	\N	\N	\N	\N	\N	29.9000	\N	0	L	\N	\N	P	\N	\N	13.000	0.0000	\N	\N	\N	\N	0	\N	29.9000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57952	5791	5792	14.000	\N	\N	\N	\N	\N	\N	15.0000	\N	0	L	\N	\N	U	\N	\N	14.000	0.0000	\N	\N	\N	\N	0	\N	15.0000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57953	5791	5793	15.000	\N	\N	\N	\N	\N	\N	24.0000	\N	0	L	\N	\N	P	\N	\N	15.000	0.0000	\N	\N	\N	\N	0	\N	24.0000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57954	5791	5794	16.000	\N	\N	\N	\N	\N	\N	18.1250	\N	0	L	\N	\N	P	\N	\N	16.000	0.0000	\N	\N	\N	\N	0	\N	18.1250	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57955	5791	5790	17.000	\N	\N	\N	\N	\N	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	17.000	0.0000	\N	\N	\N	\N	0	\N	27.5000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57956	5791	5791	18.000	\N	\N	\N	\N	\N	\N	29.9000	\N	0	L	\N	\N	P	\N	\N	18.000	0.0000	\N	\N	\N	\N	0	\N	29.9000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57957	5791	5792	19.000	\N	\N	\N	\N	\N	\N	15.0000	\N	0	L	\N	\N	U	\N	\N	19.000	0.0000	\N	\N	\N	\N	0	\N	15.0000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57958	5791	5793	20.000	\N	\N	\N	\N	\N	\N	24.0000	\N	0	L	\N	\N	P	\N	\N	20.000	0.0000	\N	\N	\N	\N	0	\N	24.0000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57959	5791	5794	21.000	\N	\N	\N	\N	\N	\N	18.1250	\N	0	L	\N	\N	P	\N	\N	21.000	0.0000	\N	\N	\N	\N	0	\N	18.1250	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57960	5791	5790	22.000	\N	\N	\N	\N	\N	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	22.000	0.0000	\N	\N	\N	\N	0	\N	27.5000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57961	5791	5791	23.000	\N	\N	\N	\N	\N	\N	29.9000	\N	0	L	\N	\N	P	\N	\N	23.000	0.0000	\N	\N	\N	\N	0	\N	29.9000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57962	5791	5792	24.000	\N	\N	\N	\N	\N	\N	15.0000	\N	0	L	\N	\N	U	\N	\N	24.000	0.0000	\N	\N	\N	\N	0	\N	15.0000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57963	5791	5793	25.000	\N	\N	\N	\N	\N	\N	24.0000	\N	0	L	\N	\N	P	\N	\N	25.000	0.0000	\N	\N	\N	\N	0	\N	24.0000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
57964	5791	5794	26.000	\N	\N	\N	\N	\N	\N	18.1250	\N	0	L	\N	\N	P	\N	\N	26.000	0.0000	\N	\N	\N	\N	0	\N	18.1250	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5801	5801	1	8.000	\N	\N	8.000	8.000	200.000	\N	18.5000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5802	5802	1	6.000	\N	\N	6.000	6.000	120.000	\N	18.5000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5851	5851	1	10.000	\N	\N	10.000	10.000	262.000	\N	18.5000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5852	5851	2	6.000	\N	\N	6.000	6.000	132.000	\N	14.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5861	5861	1	10.000	\N	\N	10.000	10.000	262.000	\N	18.5000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5862	5861	2	6.000	\N	\N	6.000	6.000	132.000	\N	14.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5921	5921	601	10.000	10.000	10.000	10.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	10.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5922	5922	601	12.000	12.000	12.000	12.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	12.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5923	5923	602	8.000	8.000	8.000	8.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	8.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5924	5924	601	20.000	20.000	20.000	20.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	20.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5925	5925	601	12.000	12.000	12.000	12.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	12.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5926	5926	601	8.000	8.000	8.000	8.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	8.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5927	5927	601	20.000	20.000	20.000	20.000	0.000	0.000	\N	30.0000	\N	0	L	\N	\N	P	\N	\N	20.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5928	5928	601	10.000	10.000	10.000	10.000	0.000	0.000	\N	30.0000	\N	0	L	\N	\N	P	\N	\N	10.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5929	5929	601	50.000	50.000	50.000	50.000	0.000	0.000	\N	30.0000	\N	0	L	\N	\N	P	\N	\N	50.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5941	5941	601	11.000	11.000	11.000	11.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	11.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5942	5942	601	6.000	6.000	6.000	6.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	6.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5943	5943	602	9.000	9.000	9.000	9.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	9.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5944	5944	601	14.000	14.000	14.000	14.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	14.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5945	5945	601	10.000	10.000	10.000	10.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	10.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5951	5951	\N	10.000	\N	\N	10.000	\N	260.000	\N	120.0000	\N	1	\N	\N	\N	U	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5952	5952	\N	10.000	\N	\N	10.000	\N	260.000	\N	240.0000	\N	1	\N	\N	\N	U	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59611	5961	601	16.000	16.000	16.000	16.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	16.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59612	5961	602	9.000	9.000	9.000	9.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	9.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59621	5962	601	17.000	17.000	17.000	17.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	17.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59622	5962	602	10.000	10.000	10.000	10.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	10.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59631	5963	601	18.000	18.000	18.000	18.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	18.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59632	5963	602	11.000	11.000	11.000	11.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	11.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59641	5964	601	12.000	12.000	12.000	12.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	12.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59642	5964	602	12.000	12.000	12.000	12.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	12.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59661	5966	601	14.000	14.000	14.000	14.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	14.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59662	5966	602	9.000	9.000	9.000	9.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	9.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59671	5967	601	15.000	15.000	15.000	15.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	15.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59672	5967	602	10.000	10.000	10.000	10.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	10.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59711	5971	601	12.000	12.000	12.000	12.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	12.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59712	5971	602	9.000	9.000	9.000	9.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	9.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59721	5972	601	13.000	13.000	13.000	13.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	13.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59722	5972	602	10.000	10.000	10.000	10.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	10.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59731	5973	601	14.000	14.000	14.000	14.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	14.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59732	5973	602	11.000	11.000	11.000	11.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	11.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5981	5981	601	30.000	30.000	30.000	30.000	0.000	0.000	\N	27.5000	825.00	0	L	\N	\N	P	\N	\N	30.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5982	5981	602	12.000	12.000	12.000	12.000	0.000	0.000	\N	27.5000	330.00	0	L	\N	\N	P	\N	\N	12.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5983	5982	601	20.000	20.000	20.000	20.000	0.000	0.000	\N	27.5000	550.00	0	L	\N	\N	P	\N	\N	20.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59861	5986	601	13.000	13.000	13.000	13.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	13.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59862	5986	602	9.000	9.000	9.000	9.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	9.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59871	5987	601	14.000	14.000	14.000	14.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	14.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59872	5987	602	10.000	10.000	10.000	10.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	10.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59911	5991	601	18.000	18.000	18.000	18.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	18.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59912	5991	602	9.000	9.000	9.000	9.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	9.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59921	5992	601	12.000	12.000	12.000	12.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	12.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59922	5992	602	10.000	10.000	10.000	10.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	10.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59931	5993	601	13.000	13.000	13.000	13.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	13.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59932	5993	602	11.000	11.000	11.000	11.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	11.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59941	5994	601	14.000	14.000	14.000	14.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	14.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
59942	5994	602	12.000	12.000	12.000	12.000	0.000	0.000	\N	27.5000	\N	0	L	\N	\N	P	\N	\N	12.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5996	5996	603	60.000	\N	\N	60.000	0.000	0.000	\N	15.0000	900.00	0	L	\N	\N	U	\N	\N	60.000	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
60511	6051	601	20.000	\N	\N	\N	\N	\N	\N	27.5000	550.00	0	L	\N	\N	P	\N	\N	20.000	0.0000	\N	\N	\N	\N	0	\N	27.5000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
60512	6051	604	12.000	\N	\N	\N	\N	\N	\N	24.0000	288.00	0	L	\N	\N	P	\N	\N	12.000	0.0000	\N	\N	\N	\N	0	\N	24.0000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
60521	6052	604	10.000	\N	\N	\N	\N	\N	\N	24.0000	240.00	0	L	\N	\N	P	\N	\N	18.000	0.0000	\N	\N	1.100	8.000	0	\N	24.0000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	0.000	2026-12-16 04:00:00	SUPERVISOR	Falta de cupim na expedição	\N	\N	\N	\N	\N	\N	\N
60522	6052	603	2.000	\N	\N	\N	\N	\N	\N	15.0000	30.00	0	L	\N	\N	U	\N	\N	4.000	0.0000	\N	\N	10.000	2.000	0	\N	15.0000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	0.000	2026-12-16 04:00:00	SUPERVISOR	Caixas avariadas	\N	\N	\N	\N	\N	\N	\N
60531	6053	602	10.000	\N	\N	\N	\N	\N	\N	29.9000	299.00	1	L	\N	\N	P	\N	\N	15.000	0.0000	\N	\N	1.500	5.000	0	\N	29.9000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	0.000	2026-12-10 00:00:00	SUPERVISOR	Sem produção no dia	2026-12-12 00:00:00	SUPERVISOR	\N	\N	\N	\N	\N
7201	7201	1	15.000	\N	\N	15.000	15.000	375.000	\N	18.5000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
7202	7202	1	3.000	\N	\N	3.000	3.000	75.000	\N	18.5000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
7510	7501	7501	4.000	\N	\N	4.000	\N	\N	\N	112.5000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	1	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
7511	7501	7503	10.000	\N	\N	10.000	\N	\N	\N	45.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
7520	7502	7501	8.000	\N	\N	8.000	\N	\N	\N	168.7500	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	1	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
7521	7502	7503	10.000	\N	\N	10.000	\N	\N	\N	45.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
7530	7503	7501	12.000	\N	\N	12.000	\N	\N	\N	187.5000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	1	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
7531	7503	7503	10.000	\N	\N	10.000	\N	\N	\N	45.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
7601	7601	1	16.000	\N	\N	16.000	16.000	400.000	\N	18.5000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
7710	7701	7502	2.000	\N	\N	2.000	\N	\N	\N	450.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
7711	7701	7503	10.000	\N	\N	10.000	\N	\N	\N	45.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
7720	7702	7502	2.000	\N	\N	2.000	\N	\N	\N	450.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
7721	7702	7503	10.000	\N	\N	10.000	\N	\N	\N	45.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8501	8501	1	4.000	\N	\N	100.000	\N	100.000	\N	19.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8502	8502	1	4.000	\N	\N	100.000	\N	100.000	\N	20.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8503	8503	1	4.000	\N	\N	100.000	\N	100.000	\N	21.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8504	8504	1	4.000	\N	\N	100.000	\N	100.000	\N	19.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8505	8505	1	4.000	\N	\N	100.000	\N	100.000	\N	20.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8881	8881	1	4.000	\N	\N	100.000	\N	100.000	\N	13.5000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8882	8882	1	4.000	\N	\N	100.000	\N	100.000	\N	14.5000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8883	8883	1	4.000	\N	\N	100.000	\N	100.000	\N	15.5000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8901	8901	1	6.000	\N	\N	150.000	\N	150.000	159.000	18.5000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8902	8901	2	4.000	\N	\N	97.500	\N	97.500	103.500	16.3000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8903	8902	3	5.000	\N	\N	125.000	\N	125.000	132.500	22.2000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8961	8961	1	4.000	\N	\N	100.000	\N	100.000	\N	19.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8962	8962	1	4.000	\N	\N	100.000	\N	100.000	\N	21.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9181	9181	1	4.000	\N	\N	100.000	\N	100.000	\N	22.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9182	9182	1	4.000	\N	\N	100.000	\N	100.000	\N	23.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9183	9183	1	4.000	\N	\N	100.000	\N	100.000	\N	24.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9191	9191	1	4.000	\N	\N	100.000	\N	100.000	\N	24.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
97501	97501	601	50.000	\N	\N	50.000	\N	\N	\N	52.0000	2600.00	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
97502	97501	602	40.000	\N	\N	40.000	\N	\N	\N	38.7500	1550.00	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
97503	97501	1	35.000	\N	\N	35.000	\N	\N	\N	20.0000	700.00	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
97504	97502	601	20.000	\N	\N	20.000	\N	\N	\N	60.0000	1200.00	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
97505	97503	601	50.000	\N	\N	50.000	\N	\N	\N	52.0000	2600.00	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
97506	97504	602	49.000	\N	\N	49.000	\N	\N	\N	38.7755	1900.00	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
97507	97505	1	15.000	\N	\N	15.000	\N	\N	\N	20.0000	300.00	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
97601	97601	601	40.000	\N	\N	40.000	\N	\N	\N	54.0000	2160.00	1	\N	\N	\N	P	\N	\N	\N	0.0000	\N	0.0000	\N	\N	0	\N	50.0000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	KG	40.000	54.0000	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
97602	97601	602	30.000	\N	\N	30.000	\N	\N	\N	40.0000	1200.00	1	\N	\N	\N	U	\N	\N	\N	0.0000	\N	0.0000	1.000	\N	0	\N	37.5000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
97603	97601	97601	6.000	\N	\N	6.000	\N	\N	\N	100.0000	600.00	1	\N	\N	\N	P	\N	\N	\N	0.0000	\N	0.0000	\N	\N	0	\N	90.0000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	KG	6.000	100.0000	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
97604	97602	601	30.000	\N	\N	30.000	\N	\N	\N	54.0000	1620.00	1	\N	\N	\N	P	\N	\N	\N	0.0000	\N	540.0000	\N	\N	0	\N	50.0000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	KG	30.000	54.0000	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	10.000	97501	R	\N	\N
97605	97602	602	27.000	\N	\N	27.000	\N	\N	\N	40.0000	1080.00	1	\N	\N	\N	P	\N	\N	\N	0.0000	\N	120.0000	\N	\N	0	\N	37.5000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	KG	27.000	40.0000	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	3.000	97504	D	\N	\N
97606	97603	601	10.000	\N	\N	10.000	\N	\N	\N	54.0000	540.00	0	\N	\N	\N	P	\N	\N	\N	0.0000	\N	0.0000	\N	\N	0	\N	50.0000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	KG	10.000	54.0000	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
97607	97607	601	30.000	\N	\N	30.000	4.000	30.000	\N	54.0000	1620.00	1	\N	\N	\N	P	\N	\N	\N	0.0000	\N	0.0000	\N	\N	0	\N	50.0000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	KG	30.000	54.0000	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
97608	97607	602	19.500	\N	\N	19.500	3.000	19.500	\N	40.0000	780.00	1	\N	\N	\N	P	\N	\N	\N	0.0000	\N	0.0000	\N	\N	0	\N	37.5000	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	KG	19.500	40.0000	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
979041	97904	1	100.000	\N	\N	\N	\N	\N	\N	20.0000	\N	0	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	PECA TRASEIRA BOVINA RESFRIADA	\N
979042	97904	2	100.000	\N	\N	\N	\N	\N	\N	20.0000	\N	0	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
979043	97904	3	100.000	\N	\N	\N	\N	\N	\N	20.0000	\N	0	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
979051	97905	1	100.000	\N	\N	\N	\N	\N	\N	20.0000	\N	0	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	PECA TRASEIRA BOVINA RESFRIADA	\N
979052	97905	2	100.000	\N	\N	\N	\N	\N	\N	20.0000	\N	0	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
979053	97905	3	100.000	\N	\N	\N	\N	\N	\N	20.0000	\N	0	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99711	99711	99701	1120.000	\N	\N	1120.000	\N	1120.000	\N	14.6875	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99712	99712	99702	470.000	\N	\N	470.000	\N	470.000	\N	15.3628	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99713	99713	99701	905.000	\N	\N	905.000	\N	905.000	\N	12.5746	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99721	99721	99721	2.000	\N	\N	2.000	\N	40.000	\N	15.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99722	99721	99721	4.000	\N	\N	4.000	\N	80.000	\N	15.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99723	99722	99722	3.000	\N	\N	3.000	\N	30.000	\N	15.0000	\N	1	\N	\N	\N	\N	\N	\N	\N	0.0000	\N	\N	\N	\N	0	\N	\N	\N	\N	0.0000	\N	0.0000	\N	\N	1	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
\.

-- Data for Name: item_pedido_container; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.item_pedido_container (sequencial_item_pedido, numero_drawnback, registro_exportacao) FROM stdin;
\.

-- Data for Name: item_pedido_exportacao; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_item_pedido, codigo_material, quantidade_exportada, numero_re, sequencial_nota_saida, sequencial_nota_entrada) FROM stdin;
\.

-- Data for Name: item_pedido_log; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.item_pedido_log (id_item_pedido_log, sequencial_item_pedido, liberacao, valor_unitario, usuario, data) FROM stdin;
1	5712	0	26.9000	DEMO	\N
\.

-- Data for Name: item_pedido_lote; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, numero_lote, codigo_almoxarifado, quantidade, peso, distribuido, id_item_saida_produto, id_lote, numero_caixa, data_producao, data_movimentacao, peso_embalagem, sequencial_conta_corrente, data_devolucao, id_item_recepcao_produto, conta_corrente_cancelada, liberado, id_lote_validade, usuario_criacao, id_item_prateleira) FROM stdin;
116501	8961	1	CX-116501	\N	1.000	24.350	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
116502	8961	1	CX-116502	\N	1.000	25.100	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
116503	8961	1	CX-116503	\N	1.000	23.800	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
116504	8962	1	CX-116504	\N	1.000	26.400	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
1201	1201	1	LT-1201	\N	1.000	25.500	0	\N	L1201	00120101	2026-12-14 00:00:00	2026-12-16 00:00:00	0.800	\N	\N	\N	\N	1	\N	\N	\N
1202	1201	1	LT-1201	\N	1.000	26.500	0	\N	L1202	00120102	2026-12-14 00:00:00	2026-12-16 00:00:00	0.800	\N	\N	\N	\N	1	\N	\N	\N
1203	1201	1	LT-1201	\N	1.000	27.500	0	\N	L1203	00120103	2026-12-14 00:00:00	2026-12-16 00:00:00	0.800	\N	\N	\N	\N	1	\N	\N	\N
1204	1201	1	LT-1201	\N	1.000	28.500	0	\N	L1204	00120104	2026-12-14 00:00:00	2026-12-16 00:00:00	0.800	\N	\N	\N	\N	1	\N	\N	\N
5009	5009	3	L261217-5009	\N	10.000	259.000	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5010	5010	1	L261217-5010	\N	10.000	260.000	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5021	5021	3	L261217-5021	\N	4.000	96.000	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5101	5101	2	L261217-5101	\N	12.000	300.000	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5102	5102	3	L261217-5102	\N	8.000	200.000	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
58101	5801	1	L261217-5801-1	\N	1.000	25.600	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
58102	5801	1	L261217-5801-2	\N	1.000	25.600	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
58103	5801	1	L261217-5801-3	\N	1.000	25.600	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
58104	5801	1	L261217-5801-4	\N	1.000	25.600	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
58105	5801	1	L261217-5801-5	\N	1.000	25.600	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
58106	5801	1	L261217-5801-6	\N	1.000	25.600	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
58107	5801	1	L261217-5801-7	\N	1.000	25.600	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
58108	5801	1	L261217-5801-8	\N	1.000	25.600	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
58201	5802	1	L261217-5802-1	\N	1.000	20.600	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
58202	5802	1	L261217-5802-2	\N	1.000	20.600	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
58203	5802	1	L261217-5802-3	\N	1.000	20.600	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
58204	5802	1	L261217-5802-4	\N	1.000	20.600	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
58205	5802	1	L261217-5802-5	\N	1.000	20.600	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
58206	5802	1	L261217-5802-6	\N	1.000	20.600	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
585101	5851	1	M261217-5851-1	\N	1.000	25.700	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
585102	5851	1	M261217-5851-2	\N	1.000	26.700	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
585103	5851	1	M261217-5851-3	\N	1.000	25.700	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
585104	5851	1	M261217-5851-4	\N	1.000	26.700	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
585105	5851	1	M261217-5851-5	\N	1.000	25.700	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
585106	5851	1	M261217-5851-6	\N	1.000	26.700	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
585107	5851	1	M261217-5851-7	\N	1.000	25.700	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
585108	5851	1	M261217-5851-8	\N	1.000	26.700	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
585109	5851	1	M261217-5851-9	\N	1.000	25.700	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
585110	5851	1	M261217-5851-10	\N	1.000	26.700	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
585121	5852	2	M261217-5852-1	\N	1.000	21.500	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
585122	5852	2	M261217-5852-2	\N	1.000	22.500	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
585123	5852	2	M261217-5852-3	\N	1.000	21.500	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
585124	5852	2	M261217-5852-4	\N	1.000	22.500	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
585125	5852	2	M261217-5852-5	\N	1.000	21.500	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
585126	5852	2	M261217-5852-6	\N	1.000	22.500	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
586101	5861	1	M261217-5861-1	\N	1.000	25.700	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
586102	5861	1	M261217-5861-2	\N	1.000	26.700	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
586103	5861	1	M261217-5861-3	\N	1.000	25.700	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
586104	5861	1	M261217-5861-4	\N	1.000	26.700	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
586105	5861	1	M261217-5861-5	\N	1.000	25.700	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
586106	5861	1	M261217-5861-6	\N	1.000	26.700	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
586107	5861	1	M261217-5861-7	\N	1.000	25.700	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
586108	5861	1	M261217-5861-8	\N	1.000	26.700	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
586109	5861	1	M261217-5861-9	\N	1.000	25.700	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
586110	5861	1	M261217-5861-10	\N	1.000	26.700	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
586121	5862	2	M261217-5862-1	\N	1.000	21.500	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
586122	5862	2	M261217-5862-2	\N	1.000	22.500	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
586123	5862	2	M261217-5862-3	\N	1.000	21.500	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
586124	5862	2	M261217-5862-4	\N	1.000	22.500	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
586125	5862	2	M261217-5862-5	\N	1.000	21.500	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
586126	5862	2	M261217-5862-6	\N	1.000	22.500	0	\N	\N	\N	\N	\N	0.600	\N	\N	\N	\N	\N	\N	\N	\N
7510	7510	7502	GL-2611-1	\N	4.000	20.000	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
7520	7520	7502	GL-2611-2	\N	8.000	40.000	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
7530	7530	7502	GL-2611-3	\N	12.000	60.000	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
7710	7710	7502	CP-2612-1	\N	2.000	10.000	0	\N	\N	\N	\N	\N	\N	7701	\N	\N	\N	\N	\N	\N	\N
7720	7720	7502	CP-2612-2	\N	2.000	10.000	0	\N	\N	\N	\N	\N	\N	7702	\N	\N	\N	\N	\N	\N	\N
97611	97607	601	LT-97607	\N	1.000	7.500	0	\N	L97611	00976071	2026-12-09 00:00:00	2026-12-11 00:00:00	0.600	\N	\N	\N	\N	1	\N	\N	\N
97612	97607	601	LT-97607	\N	1.000	7.500	0	\N	L97612	00976072	2026-12-09 00:00:00	2026-12-11 00:00:00	0.600	\N	\N	\N	\N	1	\N	\N	\N
97613	97607	601	LT-97607	\N	1.000	7.500	0	\N	L97613	00976073	2026-12-09 00:00:00	2026-12-11 00:00:00	0.600	\N	\N	\N	\N	1	\N	\N	\N
97614	97607	601	LT-97607	\N	1.000	7.500	0	\N	L97614	00976074	2026-12-09 00:00:00	2026-12-11 00:00:00	0.600	\N	\N	\N	\N	1	\N	\N	\N
97615	97608	602	LT-97607	\N	1.000	6.500	0	\N	L97615	00976075	2026-12-09 00:00:00	2026-12-11 00:00:00	0.600	\N	\N	\N	\N	1	\N	\N	\N
97616	97608	602	LT-97607	\N	1.000	6.500	0	\N	L97616	00976076	2026-12-09 00:00:00	2026-12-11 00:00:00	0.600	\N	\N	\N	\N	1	\N	\N	\N
97617	97608	602	LT-97607	\N	1.000	6.500	0	\N	L97617	00976077	2026-12-09 00:00:00	2026-12-11 00:00:00	0.600	\N	\N	\N	\N	1	\N	\N	\N
99721	99721	99721	L-99721	\N	1.000	20.000	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99722	99721	99721	L-99722	\N	1.000	19.000	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99723	99723	99722	L-99723	\N	3.000	30.000	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
\.

-- Data for Name: item_preco; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, sequencial_condicao_pagamento, preco_minimo, preco_promocao, preco_maximo, venda_liberada, permite_desconto, desconto, preco_custo, faixa1, faixa2, faixa3, faixa4, faixa5, faixa6, vlr_desconto_faixa, vlr_desconto_faixa2, vlr_desconto_faixa3, vlr_desconto_faixa4, vlr_desconto_faixa5, vlr_desconto_faixa6) FROM stdin;
901	601	27.5000	0	26.8000	\N	32.0000	1	0	0.0000	\N	\N	\N	\N	\N	\N	\N	0.0000	0.0000	0.0000	0.0000	0.0000	0.0000
901	602	29.9000	0	28.9000	28.5000	\N	1	0	0.0000	\N	\N	\N	\N	\N	\N	\N	0.0000	0.0000	0.0000	0.0000	0.0000	0.0000
901	603	15.0000	0	14.0000	\N	\N	1	0	0.0000	\N	\N	\N	\N	\N	\N	\N	0.0000	0.0000	0.0000	0.0000	0.0000	0.0000
901	604	24.0000	0	23.0000	\N	\N	1	0	0.0000	\N	\N	\N	\N	\N	\N	\N	0.0000	0.0000	0.0000	0.0000	0.0000	0.0000
901	605	22.0000	0	21.0000	\N	\N	1	0	0.0000	\N	\N	\N	\N	\N	\N	\N	0.0000	0.0000	0.0000	0.0000	0.0000	0.0000
902	601	28.6000	0	27.8720	\N	\N	1	0	0.0000	\N	\N	\N	\N	\N	\N	\N	0.0000	0.0000	0.0000	0.0000	0.0000	0.0000
902	602	31.0960	0	30.0560	\N	\N	1	0	0.0000	\N	\N	\N	\N	\N	\N	\N	0.0000	0.0000	0.0000	0.0000	0.0000	0.0000
902	603	15.6000	0	14.5600	\N	\N	1	0	0.0000	\N	\N	\N	\N	\N	\N	\N	0.0000	0.0000	0.0000	0.0000	0.0000	0.0000
902	604	24.9600	0	23.9200	\N	\N	1	0	0.0000	\N	\N	\N	\N	\N	\N	\N	0.0000	0.0000	0.0000	0.0000	0.0000	0.0000
903	601	26.6750	902	25.9960	\N	\N	1	0	0.0000	\N	\N	\N	\N	\N	\N	\N	0.0000	0.0000	0.0000	0.0000	0.0000	0.0000
903	602	29.0030	902	28.0330	\N	\N	1	0	0.0000	\N	\N	\N	\N	\N	\N	\N	0.0000	0.0000	0.0000	0.0000	0.0000	0.0000
903	603	14.5500	902	13.5800	\N	\N	1	0	0.0000	\N	\N	\N	\N	\N	\N	\N	0.0000	0.0000	0.0000	0.0000	0.0000	0.0000
903	604	23.2800	902	22.3100	\N	\N	1	0	0.0000	\N	\N	\N	\N	\N	\N	\N	0.0000	0.0000	0.0000	0.0000	0.0000	0.0000
904	601	27.5000	0	26.8000	\N	\N	1	0	0.0000	\N	\N	\N	\N	\N	\N	\N	0.0000	0.0000	0.0000	0.0000	0.0000	0.0000
904	602	29.9000	0	28.9000	\N	\N	1	0	0.0000	\N	\N	\N	\N	\N	\N	\N	0.0000	0.0000	0.0000	0.0000	0.0000	0.0000
904	603	15.0000	0	14.0000	\N	\N	1	0	0.0000	\N	\N	\N	\N	\N	\N	\N	0.0000	0.0000	0.0000	0.0000	0.0000	0.0000
904	604	24.0000	0	23.0000	\N	\N	1	0	0.0000	\N	\N	\N	\N	\N	\N	\N	0.0000	0.0000	0.0000	0.0000	0.0000	0.0000
905	601	26.1250	0	25.4600	\N	\N	1	0	0.0000	\N	\N	\N	\N	\N	\N	\N	0.0000	0.0000	0.0000	0.0000	0.0000	0.0000
905	602	28.4050	0	27.4550	\N	\N	1	0	0.0000	\N	\N	\N	\N	\N	\N	\N	0.0000	0.0000	0.0000	0.0000	0.0000	0.0000
905	603	14.2500	0	13.3000	\N	\N	1	0	0.0000	\N	\N	\N	\N	\N	\N	\N	0.0000	0.0000	0.0000	0.0000	0.0000	0.0000
905	604	22.8000	0	21.8500	\N	\N	1	0	0.0000	\N	\N	\N	\N	\N	\N	\N	0.0000	0.0000	0.0000	0.0000	0.0000	0.0000
906	601	28.0000	0	26.5000	\N	\N	1	0	0.0000	\N	50.000	100.000	\N	\N	\N	\N	0.0000	-0.5000	-1.0000	0.0000	0.0000	0.0000
906	602	30.0000	0	28.4000	\N	\N	1	0	0.0000	\N	50.000	100.000	\N	\N	\N	\N	0.0000	-0.5000	-1.0000	0.0000	0.0000	0.0000
906	604	24.5000	0	23.2000	\N	\N	1	0	0.0000	\N	50.000	100.000	\N	\N	\N	\N	0.0000	-0.5000	-1.0000	0.0000	0.0000	0.0000
97601	601	54.0000	0	50.0000	\N	\N	1	0	0.0000	\N	\N	\N	\N	\N	\N	\N	0.0000	0.0000	0.0000	0.0000	0.0000	0.0000
97601	602	40.0000	0	37.5000	\N	\N	1	0	0.0000	\N	\N	\N	\N	\N	\N	\N	0.0000	0.0000	0.0000	0.0000	0.0000	0.0000
97601	97601	95.0000	0	90.0000	\N	\N	1	0	0.0000	\N	\N	\N	\N	\N	\N	\N	0.0000	0.0000	0.0000	0.0000	0.0000	0.0000
97602	601	48.0000	0	48.0000	\N	\N	1	0	0.0000	\N	\N	\N	\N	\N	\N	\N	0.0000	0.0000	0.0000	0.0000	0.0000	0.0000
97602	602	36.0000	0	36.0000	\N	\N	1	0	0.0000	\N	\N	\N	\N	\N	\N	\N	0.0000	0.0000	0.0000	0.0000	0.0000	0.0000
\.

-- Data for Name: item_recebimento_gado; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado) FROM stdin;
116501	116501	116501
\.

-- Data for Name: item_recepcao_produto; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, data_abate, sif, sequencial_produto, codigo_almoxarifado, quantidade, peso) FROM stdin;
1201	1201	\N	\N	\N	\N	\N	\N
\.

-- Data for Name: item_reduvizo; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.item_reduvizo (id_item_reduvizo, sequencial_romaneio, integrado, cte_chave_acesso, cte_situacao, sequencial_pedido, protocolo_integracao, protocolo_integracao_carga, token_nf, cte_numero, cte_serie, cte_data_emissao, cte_xml, cte_pdf, cte_log_erros, cte_finalizado) FROM stdin;
95601	\N	1	50261244555666005655570010000956011400956014	A	\N	95601	\N	\N	601	1	2026-12-17 06:00:00	<?xml version="1.0" encoding="UTF-8"?><cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="3.00"><CTe><infCte Id="CTe50261244555666005655570010000956011400956014" versao="3.00"><ide><cUF>50</cUF><nCT>601</nCT></ide><emit><CNPJ>44555666005655</CNPJ><xNome>TRANSPORTES SERRA AZUL LTDA</xNome></emit><vPrest><vTPrest>980.00</vTPrest></vPrest></infCte></CTe><protCTe versao="3.00"><infProt><chCTe>50261244555666005655570010000956011400956014</chCTe><cStat>100</cStat></infProt></protCTe></cteProc>	\N	\N	0
95602	\N	1	50261244555666005655570010000956021400956020	A	\N	95602	\N	\N	602	1	2026-12-17 06:00:00	\N	\N	\N	0
\.

-- Data for Name: item_reserva_caixa; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.item_reserva_caixa (id_item_reserva_caixa, sequencial_item_pedido, id_lote_entrada, data_reserva, usuario_reserva, id_lote_separacao_leitura, data_cancelamento, usuario_cancelamento) FROM stdin;
\.

-- Data for Name: item_reserva_pallet; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.item_reserva_pallet (id_item_reserva_pallet, sequencial_item_pedido, id_pallet, data_reserva, usuario_reserva, id_lote_separacao_leitura, data_cancelamento, usuario_cancelamento, quantidade_reservada) FROM stdin;
\.

-- Data for Name: item_romaneio; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.item_romaneio (id_item_romaneio, sequencial_romaneio, sequencial_nota_saida, tipo_item, sequencial_pedido) FROM stdin;
7701	1110	7701	GE	7701
7702	1110	7702	GE	7702
\.

-- Data for Name: item_saida_produto; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida, sequencial_item_pedido, sequencial_produto, quantidade, peso_liquido, peso_bruto, valor_unitario, valor_total, desconto, codigo_unidade_medida, aliquota_ipi, valor_ipi, codigo_situacao_tributaria, aliquota_icms, situacao_tributaria_icms, aliquota_icms_nfe, tipo_unidade_medida, valor_unitario_pauta, sequencial_conta_corrente, codigo_natureza_operacao, aliquota_reducao, situacao_tributaria_ipi, base_ipi, aliquota_ipi_nfe, base_icms, valor_icms_nfe, modalidade_bc, modalidade_bc_st, reducao_bc_st, base_icms_st, aliquota_icms_st, valor_icms_st, situacao_tributaria_pis, base_pis, aliquota_pis, valor_pis_nfe, situacao_tributaria_cofins, base_cofins, aliquota_cofins, valor_cofins_nfe, base_calculo) FROM stdin;
1201	1201	1201	1	100.000	100.000	106.000	10.5000	1050.00	0.00	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
1202	1202	1202	1	100.000	100.000	106.000	11.5000	1150.00	0.00	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
1401	1401	1401	1	100.000	100.000	106.000	10.0000	1000.00	0.00	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
1402	1402	1402	1	100.000	100.000	106.000	11.0000	1100.00	0.00	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
1403	1403	1403	1	100.000	100.000	106.000	12.0000	1200.00	0.00	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
1404	1404	1404	1	100.000	100.000	106.000	13.0000	1300.00	0.00	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
15801	15801	15801	1	125.000	125.000	131.000	10.0000	1250.00	0.00	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
15802	15802	15802	1	96.000	96.000	102.000	9.0000	864.00	0.00	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
1731101	17311	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1731102	17311	\N	3	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1731103	17311	\N	1	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1731104	17311	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1731105	17311	\N	3	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1731106	17311	\N	1	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1731107	17311	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1731108	17311	\N	3	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1731109	17311	\N	1	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1731110	17311	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1731111	17311	\N	3	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1731112	17311	\N	1	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1731113	17311	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1731114	17311	\N	3	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1731115	17311	\N	1	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1731116	17311	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1731117	17311	\N	3	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1731201	17312	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1731202	17312	\N	3	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1731203	17312	\N	1	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1732101	17321	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1732102	17321	\N	3	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1732103	17321	\N	1	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1732104	17321	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1732105	17321	\N	3	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1732106	17321	\N	1	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1732107	17321	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1732108	17321	\N	3	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1732109	17321	\N	1	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1732110	17321	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1732111	17321	\N	3	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1733101	17331	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1733102	17331	\N	3	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1733103	17331	\N	1	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1733104	17331	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1733105	17331	\N	3	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1733106	17331	\N	1	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1733107	17331	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1733108	17331	\N	3	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1733109	17331	\N	1	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1733110	17331	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1733111	17331	\N	3	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1733112	17331	\N	1	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1733113	17331	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1733114	17331	\N	3	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1733115	17331	\N	1	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1733116	17331	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1733117	17331	\N	3	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1733118	17331	\N	1	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1733119	17331	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1733120	17331	\N	3	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
1733121	17331	\N	1	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	462.50
720101	7201	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
720102	7201	\N	3	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
720103	7201	\N	1	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
720104	7201	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
720105	7201	\N	3	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
720106	7201	\N	1	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
720107	7201	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
720108	7201	\N	3	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
720109	7201	\N	1	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
720110	7201	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
720111	7201	\N	3	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
720112	7201	\N	1	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
720113	7201	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
720114	7201	\N	3	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
720115	7201	\N	1	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
720201	7202	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
720202	7202	\N	3	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
720203	7202	\N	1	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
7510	7501	7510	7502	1.000	\N	\N	450.0000	450.00	0.00	CX	\N	\N	\N	\N	040	\N	U	\N	\N	5102	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07	\N	\N	\N	07	\N	\N	\N	\N
7511	7501	7511	7503	10.000	\N	\N	45.0000	450.00	0.00	L	\N	\N	\N	\N	040	\N	U	\N	\N	5102	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07	\N	\N	\N	07	\N	\N	\N	\N
7520	7502	7520	7502	2.000	\N	\N	450.0000	900.00	0.00	CX	\N	\N	\N	\N	040	\N	U	\N	\N	5102	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07	\N	\N	\N	07	\N	\N	\N	\N
7521	7502	7521	7503	10.000	\N	\N	45.0000	450.00	0.00	L	\N	\N	\N	\N	040	\N	U	\N	\N	5102	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07	\N	\N	\N	07	\N	\N	\N	\N
7530	7503	7530	7502	3.000	\N	\N	450.0000	1350.00	0.00	CX	\N	\N	\N	\N	040	\N	U	\N	\N	5102	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07	\N	\N	\N	07	\N	\N	\N	\N
7531	7503	7531	7503	10.000	\N	\N	45.0000	450.00	0.00	L	\N	\N	\N	\N	040	\N	U	\N	\N	5102	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07	\N	\N	\N	07	\N	\N	\N	\N
760101	7601	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
760102	7601	\N	3	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
760103	7601	\N	1	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
760104	7601	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
760105	7601	\N	3	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
760106	7601	\N	1	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
760107	7601	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
760108	7601	\N	3	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
760109	7601	\N	1	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
760110	7601	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
760111	7601	\N	3	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
760112	7601	\N	1	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
760113	7601	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
760114	7601	\N	3	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
760115	7601	\N	1	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
760116	7601	\N	2	1.000	25.000	26.500	18.5000	462.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
7710	7701	7710	7502	2.000	10.000	\N	450.0000	900.00	0.00	CX	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
7711	7701	7711	7503	10.000	10.000	\N	45.0000	450.00	0.00	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
7720	7702	7720	7502	2.000	10.000	\N	450.0000	900.00	0.00	CX	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
7721	7702	7721	7503	10.000	10.000	\N	45.0000	450.00	0.00	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8501	8501	8501	1	100.000	100.000	106.000	19.0000	1900.00	0.00	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8502	8502	8502	1	100.000	100.000	106.000	20.0000	2000.00	0.00	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8503	8503	8503	1	100.000	100.000	106.000	21.0000	2100.00	0.00	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8511	8511	8504	1	100.000	100.000	106.000	19.0000	1900.00	0.00	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8512	8512	8505	1	100.000	100.000	106.000	20.0000	2000.00	0.00	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8881	8881	8881	1	100.000	100.000	106.000	13.5000	1350.00	0.00	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8882	8882	8882	1	100.000	100.000	106.000	14.5000	1450.00	0.00	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8883	8883	8883	1	100.000	100.000	106.000	15.5000	1550.00	0.00	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8961	8961	8961	1	100.000	100.000	106.000	19.0000	1900.00	0.00	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8962	8962	8962	1	100.000	100.000	106.000	21.0000	2100.00	0.00	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9181	9181	9181	1	100.000	100.000	106.000	22.0000	2200.00	0.00	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9182	9182	9182	1	100.000	100.000	106.000	23.0000	2300.00	0.00	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9183	9183	9183	1	100.000	100.000	106.000	24.0000	2400.00	0.00	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9191	9191	9191	1	100.000	100.000	106.000	24.0000	2400.00	0.00	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
978011	97801	\N	1	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
978012	97801	\N	2	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
978013	97801	\N	3	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
978014	97801	\N	9781	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
978031	97803	\N	1	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
978032	97803	\N	2	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
978033	97803	\N	3	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
978034	97803	\N	9781	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
978041	97804	\N	1	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
978042	97804	\N	2	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
978043	97804	\N	3	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
978044	97804	\N	9781	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
978071	97807	\N	1	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
978072	97807	\N	2	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
978073	97807	\N	3	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
978074	97807	\N	9781	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
979011	97901	\N	1	100.000	100.000	\N	20.0000	2000.00	0.00	KG	5.00	100.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
979012	97901	\N	2	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
979013	97901	\N	3	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
979021	97902	\N	1	100.000	100.000	\N	20.0000	2000.00	0.00	KG	5.00	100.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
979022	97902	\N	2	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
979023	97902	\N	3	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
979031	97903	\N	1	100.000	100.000	\N	20.0000	2000.00	0.00	KG	5.00	100.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
979032	97903	\N	2	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
979033	97903	\N	3	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
979041	97904	\N	1	100.000	100.000	\N	20.0000	2000.00	0.00	KG	5.00	100.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
979042	97904	\N	2	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
979043	97904	\N	3	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
979051	97905	\N	1	100.000	100.000	\N	20.0000	2000.00	0.00	KG	5.00	100.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
979052	97905	\N	2	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
979053	97905	\N	3	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98601	9860	\N	1	120.000	120.000	\N	28.5000	3420.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98602	9860	\N	2	90.000	90.000	\N	19.9000	1791.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98603	9860	\N	3	60.000	60.000	\N	17.4000	1044.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
987011	98701	\N	1	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
987012	98701	\N	2	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
987013	98701	\N	3	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
987031	98703	\N	1	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
987032	98703	\N	2	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
987033	98703	\N	3	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
987041	98704	\N	1	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
987042	98704	\N	2	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
987043	98704	\N	3	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
987051	98705	\N	1	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
987052	98705	\N	2	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
987053	98705	\N	3	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
987061	98706	\N	1	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
987062	98706	\N	2	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
987063	98706	\N	3	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
987131	98713	\N	1	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
987132	98713	\N	2	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
987133	98713	\N	3	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
987201	98720	\N	1	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
987202	98720	\N	2	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
987203	98720	\N	3	100.000	100.000	\N	20.0000	2000.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98901	9890	\N	1	200.000	200.000	\N	28.5000	5700.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98902	9890	\N	2	150.000	150.000	\N	19.9000	2985.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98903	9890	\N	3	100.000	100.000	\N	17.4000	1740.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98911	9891	\N	9891	60.000	60.000	\N	62.9000	3774.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98912	9891	\N	9892	80.000	80.000	\N	44.5000	3560.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98913	9891	\N	9893	70.000	70.000	\N	38.9000	2723.00	0.00	KG	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99701	99701	\N	99701	1250.000	1250.000	\N	14.7360	18420.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99702	99702	\N	99702	640.000	640.000	\N	15.4300	9875.40	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99703	99703	\N	99701	980.000	980.000	\N	12.5800	12330.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99711	99711	\N	99701	1120.000	1120.000	\N	14.6875	16450.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99712	99712	\N	99702	470.000	470.000	\N	15.3628	7220.50	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99713	99713	\N	99701	905.000	905.000	\N	12.5746	11380.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99721	99721	\N	99721	6.000	120.000	\N	15.0000	1800.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99722	99722	\N	99722	3.000	30.000	\N	15.0000	450.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
\.

-- Data for Name: item_saida_produto_lote; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.item_saida_produto_lote (id_item_saida_produto_lote, sequencial_item_saida_produto, id_item_pedido_lote, numero_lote, quantidade, peso, id_lote, numero_caixa, data_producao) FROM stdin;
7710	7710	7710	CP-2612-1	2.000	2.000	\N	\N	\N
7711	7711	\N	AF-2612-1	10.000	10.000	\N	\N	\N
7720	7720	7720	CP-2612-2	2.000	2.000	\N	\N	\N
7721	7721	\N	AF-2612-2	10.000	10.000	\N	\N	\N
\.

-- Data for Name: item_setup_entidade; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.item_setup_entidade (id_setup_entidade, id_tipo_entidade) FROM stdin;
99701	1
99702	1
\.

-- Data for Name: item_tabela_pcp; Type: TABLE DATA; Schema: korva_pcp; Owner: korva_owner
COPY korva_pcp.item_tabela_pcp (id_item_tabela_pcp, numero_caixa, codigo_sif) FROM stdin;
1201	00120101	1234
1202	00120102	1234
1203	00120103	1234
1204	00120104	1234
97611	00976071	1234
97612	00976072	1234
97613	00976073	1234
97614	00976074	1234
97615	00976075	1234
97616	00976076	1234
97617	00976077	1234
\.

-- Data for Name: korva_session; Type: TABLE DATA; Schema: korva; Owner: korva_owner
COPY korva.korva_session (name, c_value, n_value, sessao) FROM stdin;
\.

-- Data for Name: layout_arquivo_exp_rec; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, formato, ativo, expedicao) FROM stdin;
1	Supermercado Exemplo - CSV	E	1	1
\.

-- Data for Name: layout_exp_rec_campos; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.layout_exp_rec_campos (id_layout_exp_rec_campos, id_layout_arquivo_exp_rec, campo, formato, ordem) FROM stdin;
1	1	CNPJ_EMITENTE	XXXXXXXXXXXXXX	1
2	1	NUMERO_NOTA	000000000	2
3	1	SERIE	XXX	3
4	1	DATA_EMISSAO	dd/mm/yyyy	4
5	1	CHAVE_ACESSO	X	5
6	1	PLACA_VEICULO	XXXXXXX	6
7	1	PESO_BRUTO	99990,99	7
8	1	VALOR_TOTAL	9999990,99	8
\.

-- Data for Name: layout_imp_campo; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.layout_imp_campo (id_layout_imp_campo, id_layout_imp_registro, nome, posicao_inicial, tamanho) FROM stdin;
\.

-- Data for Name: layout_imp_registro; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.layout_imp_registro (id_layout_imp_registro, id_layout_integracao, descricao) FROM stdin;
\.

-- Data for Name: layout_nota_fiscal; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao, layout) FROM stdin;
1580	NOTA FISCAL FORMULARIO 18X18	\\x0a7b0a202022666f726d61746f223a20226b6f7276612d72656c61746f72696f222c202276657273616f223a20312c0a2020226d617267656e73223a205b382c20382c20382c20385d2c0a2020226361626563616c686f223a207b22616c74757261223a2036322c2022656c656d656e746f73223a205b0a202020207b2278223a203132302c202279223a20302c20226c617267757261223a2034342c2022616c74757261223a20352c202263616d706f223a20227361696461222c2022746578746f223a20225361c3ad64613a20227d2c0a202020207b2278223a203132302c202279223a20352c20226c617267757261223a2034342c2022616c74757261223a20352c202263616d706f223a2022656e7472616461222c2022746578746f223a2022456e74726164613a20227d2c0a202020207b2278223a203132302c202279223a2031322c20226c617267757261223a2034342c2022616c74757261223a20362c202263616d706f223a20226e756d65726f222c2022746578746f223a20224ec2ba20222c0a202020202022666f6e7465223a207b2274616d616e686f223a2031322c20226e65677269746f223a20747275657d7d2c0a202020207b2278223a20302c202279223a2031322c20226c617267757261223a203131302c2022616c74757261223a20352c202263616d706f223a20226e61747572657a615f6f7065726163616f222c2022746578746f223a20224e61747572657a613a20227d2c0a202020207b2278223a20302c202279223a2031382c20226c617267757261223a203131302c2022616c74757261223a20352c202263616d706f223a2022646573635f63617465676f726961222c2022746578746f223a202243617465676f7269613a20227d2c0a202020207b2278223a20302c202279223a2032362c20226c617267757261223a203132302c2022616c74757261223a20352c202263616d706f223a202272617a616f5f736f6369616c222c2022666f6e7465223a207b226e65677269746f223a20747275657d7d2c0a202020207b2278223a203132302c202279223a2032362c20226c617267757261223a2034342c2022616c74757261223a20352c202263616d706f223a2022636e706a5f6370665f64657374227d2c0a202020207b2278223a20302c202279223a2033322c20226c617267757261223a203132302c2022616c74757261223a20352c202263616d706f223a2022656e64657265636f5f64657374227d2c0a202020207b2278223a203132302c202279223a2033322c20226c617267757261223a2034342c2022616c74757261223a20352c202263616d706f223a20226d756e69636970696f5f64657374227d2c0a202020207b2278223a20302c202279223a2034302c20226c617267757261223a2038322c2022616c74757261223a20352c202263616d706f223a202272617a616f5f736f6369616c5f7472616e7370222c2022746578746f223a20225472616e73702e3a20227d2c0a202020207b2278223a2038322c202279223a2034302c20226c617267757261223a2038322c2022616c74757261223a20352c202263616d706f223a2022636f6e646963616f5f76656e6461222c2022746578746f223a2022436f6e6469c3a7c3a36f3a20227d2c0a202020207b2278223a20302c202279223a2034362c20226c617267757261223a2038322c2022616c74757261223a20352c202263616d706f223a20227065736f5f627275746f222c2022746578746f223a20225065736f20627275746f3a20227d2c0a202020207b2278223a2038322c202279223a2034362c20226c617267757261223a2038322c2022616c74757261223a20352c202263616d706f223a20227065736f5f6c69717569646f222c2022746578746f223a20225065736f206cc3ad717569646f3a20227d2c0a202020207b227469706f223a20226c696e6861222c202278223a20302c202279223a2035342c20226c617267757261223a203136342c2022616c74757261223a20307d2c0a202020207b2278223a20302c202279223a2035362c20226c617267757261223a2032302c2022616c74757261223a20352c2022746578746f223a202243c3b36469676f222c2022666f6e7465223a207b226e65677269746f223a20747275657d7d2c0a202020207b2278223a2032302c202279223a2035362c20226c617267757261223a203130302c2022616c74757261223a20352c2022746578746f223a2022446573637269c3a7c3a36f222c2022666f6e7465223a207b226e65677269746f223a20747275657d7d2c0a202020207b2278223a203132302c202279223a2035362c20226c617267757261223a2031382c2022616c74757261223a20352c2022746578746f223a2022556e69742e222c2022616c696e68616d656e746f223a202264697265697461222c0a202020202022666f6e7465223a207b226e65677269746f223a20747275657d7d2c0a202020207b2278223a203133382c202279223a2035362c20226c617267757261223a2032362c2022616c74757261223a20352c2022746578746f223a2022546f74616c222c2022616c696e68616d656e746f223a202264697265697461222c0a202020202022666f6e7465223a207b226e65677269746f223a20747275657d7d5d7d2c0a202022726f64617065223a207b22616c74757261223a2032342c2022656c656d656e746f73223a205b0a202020207b227469706f223a20226c696e6861222c202278223a20302c202279223a20302c20226c617267757261223a203136342c2022616c74757261223a20307d2c0a202020207b2278223a20302c202279223a20322c20226c617267757261223a2038322c2022616c74757261223a20352c202263616d706f223a2022746f74616c5f70726f6475746f73222c2022746578746f223a2022546f74616c20646f732070726f6475746f733a20227d2c0a202020207b2278223a2038322c202279223a20322c20226c617267757261223a2038322c2022616c74757261223a20352c202263616d706f223a202276616c6f725f69636d73222c2022746578746f223a202249434d533a20227d2c0a202020207b2278223a20302c202279223a20382c20226c617267757261223a203136342c2022616c74757261223a20352c202263616d706f223a202276616c6f725f746f74616c222c2022746578746f223a2022546f74616c206461206e6f74613a20222c0a202020202022666f6e7465223a207b226e65677269746f223a20747275657d7d2c0a202020207b2278223a20302c202279223a2031342c20226c617267757261223a203136342c2022616c74757261223a20352c202263616d706f223a2022726f64617065222c2022666f6e7465223a207b2274616d616e686f223a20387d7d2c0a202020207b2278223a20302c202279223a2031392c20226c617267757261223a203136342c2022616c74757261223a20352c202263616d706f223a20226f627365727661636f65735f636f72706f222c2022666f6e7465223a207b2274616d616e686f223a20387d7d5d7d2c0a20202262616e646173223a205b0a202020207b22636f6e73756c7461223a2022524270705f4e6f746146697363616c222c2022616c74757261223a20302c2022656c656d656e746f73223a205b5d7d2c0a202020207b22636f6e73756c7461223a2022524270705f4974656d4e6f7461222c2022616c74757261223a20352c2022656c656d656e746f73223a205b0a2020202020207b2278223a20302c202279223a20302c20226c617267757261223a2032302c2022616c74757261223a20352c202263616d706f223a2022636f6469676f5f70726f6475746f227d2c0a2020202020207b2278223a2032302c202279223a20302c20226c617267757261223a203130302c2022616c74757261223a20352c202263616d706f223a2022646573635f6974656d227d2c0a2020202020207b2278223a203132302c202279223a20302c20226c617267757261223a2031382c2022616c74757261223a20352c202263616d706f223a202276616c6f725f756e69746172696f222c2022616c696e68616d656e746f223a202264697265697461227d2c0a2020202020207b2278223a203133382c202279223a20302c20226c617267757261223a2032362c2022616c74757261223a20352c202263616d706f223a2022746f74616c5f6974656d222c2022616c696e68616d656e746f223a202264697265697461227d5d7d0a20205d0a7d0a
\.

-- Data for Name: liberacao_preco; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_cliente, codigo_representante, sequencial_tabela_preco, sequencial_condicao_pagamento, sequencial_produto, preco_anterior, preco_liberado, data_vencimento, data_vencimento_final, comissao, altera_comissao, preco_custo_anterior, preco_custo_liberado, altera_preco_custo, venda_liberada, liberado_preco_fora_alcada, peso_minimo_liberacao, rede, sequencial_item_pedido, usuario) FROM stdin;
1	4	2	10	901	\N	605	22.0000	20.5000	2026-12-17 00:00:00	\N	\N	0	\N	\N	0	0	0	0.000	0	\N	DEMO
2	4	2	10	901	\N	601	27.5000	33.0000	2026-12-16 00:00:00	2026-12-23 00:00:00	\N	0	\N	\N	0	0	0	0.000	0	\N	DEMO
3	4	2	10	901	\N	604	24.0000	23.5000	2026-12-16 00:00:00	\N	\N	0	\N	\N	0	0	0	0.000	0	\N	DEMO
\.

-- Data for Name: liberacao_preco_produto; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.liberacao_preco_produto (id_liberacao_preco_produto, sequencial_produto) FROM stdin;
1	601
2	602
\.

-- Data for Name: liberacao_vencimento_pagar; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.liberacao_vencimento_pagar (codigo_empresa, codigo_fornecedor, numero_titulo, usuario_liberado, data_vencimento) FROM stdin;
\.

-- Data for Name: limite_solicitacao; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.limite_solicitacao (id_limite_solicitacao, codigo_cliente, data, usuario, valor_solicitado, motivo, situacao, origem, data_situacao, valor_anterior, valor_aprovado, valor_recomendado, observacao, sequencial_situacao_cliente, situacao_aprovada, data_aprovacao, usuario_aprovacao) FROM stdin;
1	3	2026-12-17 08:00:00	DEMO	80000.00	Abertura de duas lojas da rede	P	MA	\N	50000.00	\N	\N	\N	\N	\N	\N	\N
2	2	2026-12-17 08:30:00	DEMO	15000.00	Compras de fim de ano	E	PD	2026-12-17 09:00:00	10000.00	\N	\N	\N	\N	\N	\N	\N
3	1	2026-12-17 09:10:00	SUPERVISOR	120000.00	Contrato de fornecimento semanal	A	TE	2026-12-17 10:00:00	90000.00	110000.00	\N	\N	\N	\N	2026-12-17 10:00:00	CREDITO
4	4	2026-12-17 09:40:00	DEMO	40000.00	Evento de inauguração	C	MA	2026-12-17 11:00:00	20000.00	\N	\N	\N	\N	\N	\N	\N
\.

-- Data for Name: linha; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.linha (codigo_linha, descricao, local_embarque, sequencial_linha) FROM stdin;
9890	RESFRIADOS	\N	9890
\.

-- Data for Name: linha_representante; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.linha_representante (sequencial_linha, codigo_representante, desconto) FROM stdin;
1	10	0.0000
2	10	0.0000
\.

-- Data for Name: link_recebimento_cheque; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.link_recebimento_cheque (id_recebimento_titulo_cheque, sequencial_cheque_pre, id_link_recebimento_cheque) FROM stdin;
\.

-- Data for Name: link_recebimento_nota; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.link_recebimento_nota (sequencial_titulo_receber, id_recebimento_titulo) FROM stdin;
\.

-- Data for Name: local; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.local (id_local, descricao, codigo_objeto_custo) FROM stdin;
9431	GALPÃO DE ABATE	\N
\.

-- Data for Name: local_entrega; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.local_entrega (id_local_entrega, endereco, numero, cidade, uf, razao_social, bairro, cep, cgc, tipo_pessoa, sequencial_local_entrega, codigo_cliente, descricao, numero_matricula, cnpj_cobranca, codigo_cidade, codigo_local, latitude, longitude, id_integracao_ravex, id_uf_ravex, id_cidade_ravex) FROM stdin;
11582	Rua do Depósito	12	DOURADOS	MS	\N	Distrito Industrial	\N	\N	\N	11582	11582	DEPÓSITO	\N	\N	\N	\N	-22.2500000	-54.7900000	\N	\N	\N
11583	Avenida Marcelino Pires	9000	DOURADOS	MS	\N	Vila Industrial	79833-000	\N	\N	11583	11583	ARMAZÉM	\N	\N	\N	\N	\N	\N	\N	\N	\N
1880	Rua do Depósito	40	Campo Grande	MS	\N	Vila Alba	\N	\N	\N	1880	13	\N	\N	\N	\N	CD-EXEMPLO	-20.4700000	-54.6400000	\N	\N	\N
98131	Rua Treze de Maio	88	CAMPINAS	SP	Rede Norte Carnes Loja Centro Ltda	Centro	13010-070	\N	\N	98131	86132	Depósito Centro	M-0131	44555668000251	\N	\N	\N	\N	\N	\N	\N
98132	Avenida Iguatemi	777	CAMPINAS	SP	Rede Norte Carnes Loja Centro Ltda	Vila Brandina	13092-902	\N	\N	98132	86132	Doca Shopping	M-0132	44555668000251	\N	\N	\N	\N	\N	\N	\N
\.

-- Data for Name: localizacao_bem; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.localizacao_bem (id_localizacao_bem, sequencial_item_entrada, codigo_objeto_custo, quantidade) FROM stdin;
\.

-- Data for Name: log_korva; Type: TABLE DATA; Schema: korva; Owner: korva_owner
COPY korva.log_korva (usuario, data, form, action, observacao, campo, valor_anterior, valor_atual) FROM stdin;
\.

-- Data for Name: lote_abate; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.lote_abate (id_lote_abate, codigo_empresa, data_abate, data, sequencia, id_ordem_compra_gado) FROM stdin;
116501	3	2026-12-14	2026-12-14 06:00:00	21	116501
1500	3	2026-12-15	\N	\N	\N
\.

-- Data for Name: lote_devolucao; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.lote_devolucao (id_lote_devolucao, id_boletim_ocorrencia_dev, data_fim_processo, usuario_fim_processo) FROM stdin;
\.

-- Data for Name: lote_entrada; Type: TABLE DATA; Schema: korva_pcp; Owner: korva_owner
COPY korva_pcp.lote_entrada (id_lote_entrada, numero_lote, tara_total, data_abate, numero_caixa, sequencial_produto, id_pallet, id_endereco_almoxarifado, data_producao, data_etiqueta, data_impressao, data_validade, quantidade, peso_liquido, expedido, cancelado, codigo_sif, id_item_pedido_lote, id_tabela_pcp, id_item_recepcao_produto, id_pallet_expedicao) FROM stdin;
116501	Q-116501	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	0	1234	\N	\N	\N	\N
116502	Q-116502	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	0	1234	\N	\N	\N	\N
116511	CX-116501	\N	2026-12-14 00:00:00	116501	\N	\N	\N	2026-12-15 10:00:00	\N	\N	\N	\N	\N	1	0	1234	116501	116501	\N	65
116512	CX-116502	\N	2026-12-14 00:00:00	116502	\N	\N	\N	2026-12-15 10:00:00	\N	\N	\N	\N	\N	1	0	1234	116502	116501	\N	65
116513	CX-116503	\N	2026-12-14 00:00:00	116503	\N	\N	\N	2026-12-15 10:00:00	\N	\N	\N	\N	\N	1	0	1234	116503	116502	\N	65
116514	CX-116504	\N	2026-12-14 00:00:00	116504	\N	\N	\N	2026-12-15 10:00:00	\N	\N	\N	\N	\N	1	0	1234	116504	116502	\N	65
90001	\N	\N	\N	90001	603	7001	\N	2026-12-14 00:00:00	\N	\N	2027-02-15 00:00:00	1.000	10.000	0	0	\N	\N	\N	\N	\N
90002	\N	\N	\N	90002	603	7001	\N	2026-12-14 00:00:00	\N	\N	2027-02-15 00:00:00	1.000	10.000	0	0	\N	\N	\N	\N	\N
90003	\N	\N	\N	90003	603	7001	\N	2026-12-14 00:00:00	\N	\N	2027-02-15 00:00:00	1.000	10.000	0	0	\N	\N	\N	\N	\N
90004	\N	\N	\N	90004	603	7002	\N	2026-12-15 00:00:00	\N	\N	2027-02-15 00:00:00	1.000	10.000	0	0	\N	\N	\N	\N	\N
90005	\N	\N	\N	90005	603	7002	\N	2026-12-15 00:00:00	\N	\N	2027-02-15 00:00:00	1.000	10.000	0	0	\N	\N	\N	\N	\N
90006	\N	\N	\N	90006	603	7003	\N	2026-12-15 00:00:00	\N	\N	2027-02-15 00:00:00	1.000	10.000	0	0	\N	\N	\N	\N	\N
90007	\N	\N	\N	90007	603	7003	\N	2026-12-15 00:00:00	\N	\N	2027-02-15 00:00:00	1.000	10.000	0	0	\N	\N	\N	\N	\N
90008	\N	\N	\N	90008	603	7003	\N	2026-12-15 00:00:00	\N	\N	2027-02-15 00:00:00	1.000	10.000	0	0	\N	\N	\N	\N	\N
90009	\N	\N	\N	90009	603	7004	\N	2026-12-17 08:00:00	\N	\N	2027-02-15 00:00:00	1.000	10.000	0	0	\N	\N	\N	\N	\N
90010	\N	\N	\N	90010	603	7004	\N	2026-12-17 08:00:00	\N	\N	2027-02-15 00:00:00	1.000	10.000	0	0	\N	\N	\N	\N	\N
94501	\N	\N	\N	94501	604	7451	\N	2026-12-15 00:00:00	\N	\N	2027-01-06 00:00:00	1.000	5.000	0	0	\N	\N	\N	\N	\N
94502	\N	\N	\N	94502	604	7451	\N	2026-12-15 00:00:00	\N	\N	2027-01-06 00:00:00	1.000	5.000	0	0	\N	\N	\N	\N	\N
94503	\N	\N	\N	94503	604	7451	\N	2026-12-15 00:00:00	\N	\N	2027-01-06 00:00:00	1.000	5.000	0	0	\N	\N	\N	\N	\N
94504	\N	\N	\N	94504	604	7451	\N	2026-12-15 00:00:00	\N	\N	2027-01-06 00:00:00	1.000	5.000	0	0	\N	\N	\N	\N	\N
94505	\N	\N	\N	94505	604	7451	\N	2026-12-15 00:00:00	\N	\N	2027-01-06 00:00:00	1.000	5.000	0	0	\N	\N	\N	\N	\N
94506	\N	\N	\N	94506	604	7451	\N	2026-12-15 00:00:00	\N	\N	2027-01-06 00:00:00	1.000	5.000	0	0	\N	\N	\N	\N	\N
99721	L-99721	3.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N
99722	L-99722	0.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N
99723	L-99723	5.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N
\.

-- Data for Name: lote_separacao_ocorrencia; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.lote_separacao_ocorrencia (id_lote_separacao_ocorrencia, id_pallet, data_ocorrencia, data_estorno) FROM stdin;
\.

-- Data for Name: lote_validade; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, quantidade, etiqueta_impressa, sequencial_produto, codigo_unidade_medida, data_validade, numero_lote_fabrica, documento, referencia, referencia2, id_item_compra, id_devolucao_cliente_item) FROM stdin;
930103	930103	100.0000	0	94031	\N	2027-06-15	SM-2412	\N	\N	\N	\N	\N
\.

-- Data for Name: lote_validade_transferencia; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.lote_validade_transferencia (id_lote_validade, sequencial_item_entrada, quantidade) FROM stdin;
\.

-- Data for Name: manifesto_carga; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.manifesto_carga (id_manifesto_carga, numero_manifesto, data_emissao, situacao, usuario_emissao, usuario_cancelamento, data_cancelamento, motivo_cancelamento, usuario_reemissao, observacao, id_frete_ctrc, codigo_empresa) FROM stdin;
99711	1	2026-12-17 00:00:00	I	DEMO	\N	\N	\N	\N	ENTREGA NA DOCA 3	99703	1
99712	2	2026-12-17 00:00:00	G	DEMO	\N	\N	\N	\N	SEGUNDA VIAGEM	99703	1
99713	3	2026-12-17 00:00:00	C	DEMO	DEMO	2026-12-17 10:00:00	\N	\N	\N	99701	1
\.

-- Data for Name: marca; Type: TABLE DATA; Schema: korva_fro; Owner: korva_owner
COPY korva_fro.marca (codigo_marca, descricao) FROM stdin;
99701	SCANIA
99702	VOLVO
\.

-- Data for Name: marca_bem; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.marca_bem (id_marca_bem, codigo_marca_bem, descricao) FROM stdin;
9431	1	TOLEDO
9432	2	FILIZOLA
\.

-- Data for Name: material; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.material (codigo_material, id_tipo_item_efd, codigo_unidade_medida, codigo_grupo_material, codigo_barra, tipo_material, padrao_codigo_barra, composicao_virtual, nome, id_classificacao_fiscal, codigo_familia, codigo_grupo, utiliza_lote_validade, peso_liquido, peso_bruto, situacao, aplicacao_direta, codigo_almoxarifado, codigo_produto_importacao, tolerancia, destaca_ipi_base_calculo_icms, iva_codigo_cfop, iva_rubro, iva_inciso, iva_caixa, iva_aliquota) FROM stdin;
11561	\N	\N	\N	\N	\N	\N	\N	PICANHA BOVINA RESFRIADA	\N	1156	1	\N	1.0000	1.0200	\N	0	\N	\N	\N	0	\N	\N	\N	\N	\N
11562	\N	\N	\N	\N	\N	\N	\N	CONTRAFILÉ BOVINO CONGELADO	\N	1156	1	\N	1.0000	1.0300	\N	0	\N	\N	\N	0	\N	\N	\N	\N	\N
6601	\N	\N	\N	7891234560012	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	0	\N	\N	\N	\N	\N
6602	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	0	\N	\N	\N	\N	\N
6603	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	0	\N	\N	\N	\N	\N
6604	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	0	\N	\N	\N	\N	\N
7501	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	S	\N	\N	\N	0	\N	\N	\N	0	\N	\N	\N	\N	\N
7502	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	0	\N	\N	\N	\N	\N
9401	\N	KG	\N	\N	\N	\N	\N	BOI GORDO EM PÉ	\N	\N	\N	N	\N	\N	\N	0	\N	\N	\N	0	\N	\N	\N	\N	\N
9402	\N	UN	\N	\N	\N	\N	\N	CAIXA DE PAPELÃO 30KG	\N	\N	\N	N	\N	\N	\N	0	\N	\N	\N	0	\N	\N	\N	\N	\N
9403	\N	KG	\N	\N	\N	\N	\N	SAL MINERAL	\N	\N	\N	S	\N	\N	\N	0	\N	\N	\N	0	\N	\N	\N	\N	\N
9404	\N	UN	\N	\N	\N	\N	\N	PEÇAS E SERVIÇOS DE MANUTENÇÃO	\N	\N	\N	N	\N	\N	\N	0	\N	\N	\N	0	\N	\N	\N	\N	\N
9443	\N	UN	\N	\N	M	\N	\N	BALANÇA RODOVIÁRIA	\N	\N	\N	N	\N	\N	\N	0	\N	\N	\N	0	\N	\N	\N	\N	\N
9444	\N	UN	\N	\N	S	\N	\N	LIMPEZA E HIGIENIZAÇÃO DA DESOSSA	\N	\N	\N	N	\N	\N	\N	0	\N	\N	\N	0	\N	\N	\N	\N	\N
94611	\N	KG	\N	\N	\N	\N	\N	Queijo mussarela	\N	\N	\N	\N	\N	\N	D	0	96501	\N	\N	0	\N	\N	\N	\N	\N
94612	\N	UN	\N	\N	\N	\N	\N	Frete de compra	\N	\N	\N	\N	\N	\N	D	0	\N	\N	\N	0	\N	\N	\N	\N	\N
94613	\N	UN	\N	\N	\N	\N	\N	Pedágio de compra	\N	\N	\N	\N	\N	\N	D	0	\N	\N	\N	0	\N	\N	\N	\N	\N
96201	\N	UN	\N	\N	P	\N	\N	BISCOITO RECHEADO	96201	\N	\N	N	\N	\N	\N	0	\N	\N	\N	0	\N	\N	\N	\N	\N
96301	\N	KG	\N	\N	M	\N	\N	SAL GROSSO	96301	\N	\N	S	\N	\N	D	0	93	\N	\N	0	\N	\N	\N	\N	\N
96302	\N	KG	\N	\N	M	\N	\N	FILME A VÁCUO	96302	\N	\N	N	\N	\N	D	0	93	\N	\N	0	\N	\N	\N	\N	\N
96303	\N	KG	\N	\N	M	\N	\N	CONDIMENTO DESCONTINUADO	96301	\N	\N	N	\N	\N	B	0	93	\N	\N	0	\N	\N	\N	\N	\N
96304	\N	KG	\N	\N	S	\N	\N	MANUTENÇÃO DE CÂMARA FRIA	96301	\N	\N	N	\N	\N	D	0	93	\N	\N	0	\N	\N	\N	\N	\N
96305	\N	KG	\N	\N	P	\N	\N	KIT TEMPEROS	96301	\N	\N	N	\N	\N	D	0	93	\N	\N	0	\N	\N	\N	\N	\N
96306	\N	KG	\N	\N	M	\N	\N	ÓLEO DIESEL S10	96301	96306	96306	N	\N	\N	D	1	93	\N	\N	0	\N	\N	\N	\N	\N
96401	\N	KG	\N	\N	M	\N	\N	ROLAMENTO 6205	\N	96401	1	N	\N	\N	\N	0	\N	\N	\N	0	\N	\N	\N	\N	\N
96501	\N	KG	\N	\N	\N	\N	\N	Manteiga de primeira	\N	\N	\N	\N	\N	\N	D	0	96501	MT-02	\N	0	\N	\N	\N	\N	\N
96502	\N	KG	\N	\N	\N	\N	\N	Manteiga antiga	\N	\N	\N	\N	\N	\N	B	0	96501	\N	\N	0	\N	\N	\N	\N	\N
96801	\N	KG	\N	\N	\N	\N	\N	RAÇÃO DE CONFINAMENTO	\N	\N	\N	N	\N	\N	\N	0	\N	\N	\N	0	\N	\N	\N	\N	\N
96802	\N	KG	\N	\N	\N	\N	\N	SAL PROTEINADO	\N	\N	\N	N	\N	\N	\N	0	\N	\N	\N	0	\N	\N	\N	\N	\N
96803	\N	UN	\N	\N	\N	\N	\N	BRINCO DE IDENTIFICAÇÃO	\N	\N	\N	N	\N	\N	\N	0	\N	\N	\N	0	\N	\N	\N	\N	\N
97101	\N	UN	\N	\N	\N	\N	\N	Frete sobre vendas Multi CT-e	\N	\N	\N	\N	\N	\N	D	0	97101	\N	\N	0	\N	\N	\N	\N	\N
9891	\N	KG	\N	\N	\N	\N	\N	\N	\N	98	1	\N	\N	\N	\N	0	\N	\N	\N	0	\N	\N	\N	\N	\N
9892	\N	KG	\N	\N	\N	\N	\N	\N	\N	98	1	\N	\N	\N	\N	0	\N	\N	\N	0	\N	\N	\N	\N	\N
9893	\N	KG	\N	\N	\N	\N	\N	\N	\N	98	1	\N	\N	\N	\N	0	\N	\N	\N	0	\N	\N	\N	\N	\N
\.

-- Data for Name: material_fornecedor; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor, sequencial_material_fornecedor, descricao, codigo_unidade_medida) FROM stdin;
94611	9461	QJ-01	94611	QUEIJO MUSSARELA PECA	KG
96301	9381	SAL-25	\N	\N	\N
\.

-- Data for Name: matricula; Type: TABLE DATA; Schema: korva_acad; Owner: korva_owner
COPY korva_acad.matricula (id_matricula, id_pessoa_contratante, id_serie, ano, situacao) FROM stdin;
\.

-- Data for Name: mde_consultaretorno; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, situacao_nfe, tipo_consulta, arquivo_xml_invalido, serie, nnf, handle, cnpj_emitente, nome_emitente, valor_total, dhemi, xml_download, xml_exportado, cienciaoperacao_confirmada, chave_importadamanual, webservice_retorno, data_hora_criacao) FROM stdin;
100301	3	50261244556677000186550010000073011300073019	AUTORIZADA	NFE	N	1	7301	\N	44556677000186	\N	730.10	2026-12-17 07:00:00	S	S	N	N	\N	\N
100302	3	50261244556677000186550010000073021300073024	AUTORIZADA	NFE	N	1	7302	\N	44556677000186	\N	730.20	2026-12-17 07:00:00	S	S	S	N	\N	\N
100303	3	50261244556677000186550010000073031300073030	AUTORIZADA	NFE	N	1	7303	\N	44556677000186	\N	730.30	2026-12-17 07:00:00	S	S	S	N	\N	\N
100304	3	50261244556677000186550010000073041300073045	AUTORIZADA	NFE	N	1	7304	\N	44556677000186	\N	730.40	2026-12-17 07:00:00	N	N	N	N	\N	\N
100305	3	50261244556677000186550010000073051300073050	AUTORIZADA	NFE	N	1	7305	\N	44556677000186	\N	730.50	2026-12-17 07:00:00	N	N	N	N	\N	\N
100306	3	50261244556677000186550010000073061300073066	CANCELADA	NFE	N	1	7306	\N	44556677000186	\N	730.60	2026-12-17 07:00:00	S	S	N	N	\N	\N
100307	3	50261244556677000186550010000073071300073071	AUTORIZADA	NFE	N	1	7307	\N	44556677000186	\N	730.70	2026-12-17 07:00:00	S	S	N	N	\N	\N
100309	3	50261244556677000186550010000073091300073092	AUTORIZADA	NFE	N	1	7309	\N	44556677000186	\N	730.90	2026-12-17 07:00:00	S	S	N	N	\N	\N
100310	3	50261244556677000348570010000073101300073100	AUTORIZADA	CTE	N	1	7310	\N	44556677000348	\N	\N	2026-12-17 07:00:00	S	S	N	N	\N	\N
100311	3	50261244556677000348570010000073111300073115	AUTORIZADA	CTE	N	1	7311	\N	44556677000348	\N	\N	2026-12-17 07:00:00	S	S	S	N	\N	\N
100312	3	50261277889900000166550010000073121300073128	AUTORIZADA	NFE	N	1	7312	\N	77889900000166	FRIGORIFICO DESCONHECIDO LTDA	731.20	2026-12-17 07:00:00	S	S	N	N	\N	\N
95603	56	50261244555666005655570010000956031400956035	AUTORIZADA	CTE	N	1	603	\N	44555666005655	TRANSPORTES MULTI LTDA	\N	2026-12-17 06:00:00	S	S	N	N	\N	\N
97308	3	50261244556677000267550010000040011200000012	AUTORIZADA	NFE	N	1	7308	\N	44556677000267	\N	1000.00	2026-12-17 07:00:00	S	S	N	N	\N	\N
\.

-- Data for Name: mde_xmlnfe; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.mde_xmlnfe (id_mde_xmlnfe, codigo_empresa, chave, arquivo_zip_nome, arquivo_xml) FROM stdin;
1	3	50261244556677000186550010000073011300073019	50261244556677000186550010000073011300073019.zip	<?xml version="1.0" encoding="UTF-8"?><nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><NFe><infNFe Id="NFe50261244556677000186550010000073011300073019" versao="4.00"><ide><cUF>50</cUF><nNF>7301</nNF></ide><emit><CNPJ>44556677000186</CNPJ><xNome>PECUARIA TRES LAGOAS LTDA</xNome></emit><dest><CNPJ>33222111000100</CNPJ></dest><total><ICMSTot><vNF>730.1000000000000000</vNF></ICMSTot></total></infNFe></NFe><protNFe versao="4.00"><infProt><chNFe>50261244556677000186550010000073011300073019</chNFe><cStat>100</cStat></infProt></protNFe></nfeProc>
10	3	50261277889900000166550010000073121300073128	50261277889900000166550010000073121300073128.zip	<?xml version="1.0" encoding="UTF-8"?><nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><NFe><infNFe Id="NFe50261277889900000166550010000073121300073128" versao="4.00"><ide><cUF>50</cUF><nNF>7312</nNF></ide><emit><CNPJ>77889900000166</CNPJ><xNome>PECUARIA TRES LAGOAS LTDA</xNome></emit><dest><CNPJ>33222111000100</CNPJ></dest><total><ICMSTot><vNF>731.2000000000000000</vNF></ICMSTot></total></infNFe></NFe><protNFe versao="4.00"><infProt><chNFe>50261277889900000166550010000073121300073128</chNFe><cStat>100</cStat></infProt></protNFe></nfeProc>
11	56	50261244555666005655570010000956031400956035	50261244555666005655570010000956031400956035.zip	<?xml version="1.0" encoding="UTF-8"?><cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="4.00"><CTe><infCte Id="CTe50261244555666005655570010000956031400956035" versao="4.00"><ide><cUF>50</cUF><nCT>603</nCT></ide><emit><CNPJ>44555666005655</CNPJ><xNome>TRANSPORTES SERRA AZUL LTDA</xNome></emit><vPrest><vTPrest>120.00</vTPrest></vPrest></infCte></CTe><protCTe versao="4.00"><infProt><chCTe>50261244555666005655570010000956031400956035</chCTe><cStat>100</cStat></infProt></protCTe></cteProc>
2	3	50261244556677000186550010000073021300073024	50261244556677000186550010000073021300073024.zip	<?xml version="1.0" encoding="UTF-8"?><nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><NFe><infNFe Id="NFe50261244556677000186550010000073021300073024" versao="4.00"><ide><cUF>50</cUF><nNF>7302</nNF></ide><emit><CNPJ>44556677000186</CNPJ><xNome>PECUARIA TRES LAGOAS LTDA</xNome></emit><dest><CNPJ>33222111000100</CNPJ></dest><total><ICMSTot><vNF>730.2000000000000000</vNF></ICMSTot></total></infNFe></NFe><protNFe versao="4.00"><infProt><chNFe>50261244556677000186550010000073021300073024</chNFe><cStat>100</cStat></infProt></protNFe></nfeProc>
3	3	50261244556677000186550010000073031300073030	50261244556677000186550010000073031300073030.zip	<?xml version="1.0" encoding="UTF-8"?><nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><NFe><infNFe Id="NFe50261244556677000186550010000073031300073030" versao="4.00"><ide><cUF>50</cUF><nNF>7303</nNF></ide><emit><CNPJ>44556677000186</CNPJ><xNome>PECUARIA TRES LAGOAS LTDA</xNome></emit><dest><CNPJ>33222111000100</CNPJ></dest><total><ICMSTot><vNF>730.3000000000000000</vNF></ICMSTot></total></infNFe></NFe><protNFe versao="4.00"><infProt><chNFe>50261244556677000186550010000073031300073030</chNFe><cStat>100</cStat></infProt></protNFe></nfeProc>
4	3	50261244556677000186550010000073051300073050	50261244556677000186550010000073051300073050.zip	<?xml version="1.0" encoding="UTF-8"?><nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><NFe><infNFe Id="NFe50261244556677000186550010000073051300073050" versao="4.00"><ide><cUF>50</cUF><nNF>7305</nNF></ide><emit><CNPJ>44556677000186</CNPJ><xNome>PECUARIA TRES LAGOAS LTDA</xNome></emit><dest><CNPJ>33222111000100</CNPJ></dest><total><ICMSTot><vNF>730.5000000000000000</vNF></ICMSTot></total></infNFe></NFe><protNFe versao="4.00"><infProt><chNFe>50261244556677000186550010000073051300073050</chNFe><cStat>100</cStat></infProt></protNFe></nfeProc>
5	3	50261244556677000186550010000073061300073066	50261244556677000186550010000073061300073066.zip	<?xml version="1.0" encoding="UTF-8"?><nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><NFe><infNFe Id="NFe50261244556677000186550010000073061300073066" versao="4.00"><ide><cUF>50</cUF><nNF>7306</nNF></ide><emit><CNPJ>44556677000186</CNPJ><xNome>PECUARIA TRES LAGOAS LTDA</xNome></emit><dest><CNPJ>33222111000100</CNPJ></dest><total><ICMSTot><vNF>730.6000000000000000</vNF></ICMSTot></total></infNFe></NFe><protNFe versao="4.00"><infProt><chNFe>50261244556677000186550010000073061300073066</chNFe><cStat>100</cStat></infProt></protNFe></nfeProc>
6	3	50261244556677000186550010000073071300073071	50261244556677000186550010000073071300073071.zip	<?xml version="1.0" encoding="UTF-8"?><nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="3.10"><NFe><infNFe Id="NFe50261244556677000186550010000073071300073071" versao="3.10"><ide><cUF>50</cUF><nNF>7307</nNF></ide><emit><CNPJ>44556677000186</CNPJ><xNome>PECUARIA TRES LAGOAS LTDA</xNome></emit><dest><CNPJ>33222111000100</CNPJ></dest><total><ICMSTot><vNF>730.7000000000000000</vNF></ICMSTot></total></infNFe></NFe><protNFe versao="3.10"><infProt><chNFe>50261244556677000186550010000073071300073071</chNFe><cStat>100</cStat></infProt></protNFe></nfeProc>
7	3	50261244556677000186550010000073091300073092	50261244556677000186550010000073091300073092.zip	<?xml version="1.0" encoding="UTF-8"?><nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><NFe><infNFe Id="NFe50261244556677000186550010000073091300073092" versao="4.00"><ide><cUF>50</cUF><nNF>7309</nNF></ide><emit><CNPJ>44556677000186</CNPJ><xNome>PECUARIA TRES LAGOAS LTDA</xNome></emit><dest><CNPJ>11222333000181</CNPJ></dest><total><ICMSTot><vNF>730.9000000000000000</vNF></ICMSTot></total></infNFe></NFe><protNFe versao="4.00"><infProt><chNFe>50261244556677000186550010000073091300073092</chNFe><cStat>100</cStat></infProt></protNFe></nfeProc>
8	3	50261244556677000348570010000073101300073100	50261244556677000348570010000073101300073100.zip	<?xml version="1.0" encoding="UTF-8"?><cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="4.00"><CTe><infCte Id="CTe50261244556677000348570010000073101300073100" versao="4.00"><ide><cUF>50</cUF><nCT>7310</nCT></ide><emit><CNPJ>44556677000348</CNPJ><xNome>TRANSPORTES SERRA AZUL LTDA</xNome></emit><vPrest><vTPrest>1850.00</vTPrest></vPrest></infCte></CTe><protCTe versao="4.00"><infProt><chCTe>50261244556677000348570010000073101300073100</chCTe><cStat>100</cStat></infProt></protCTe></cteProc>
9	3	50261244556677000348570010000073111300073115	50261244556677000348570010000073111300073115.zip	<?xml version="1.0" encoding="UTF-8"?><cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="3.00"><CTe><infCte Id="CTe50261244556677000348570010000073111300073115" versao="3.00"><ide><cUF>50</cUF><nCT>7311</nCT></ide><emit><CNPJ>44556677000348</CNPJ><xNome>TRANSPORTES SERRA AZUL LTDA</xNome></emit><vPrest><vTPrest>1850.00</vTPrest></vPrest></infCte></CTe><protCTe versao="3.00"><infProt><chCTe>50261244556677000348570010000073111300073115</chCTe><cStat>100</cStat></infProt></protCTe></cteProc>
\.

-- Data for Name: mdfe; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.mdfe (id_mdfe, sequencial_romaneio, codigo_empresa, situacao_mdfe, numero_mdfe, serie, modelo, chave_acesso, forma_emissao, data_emissao, emitente, valor_total, peso_total, ciot, produto_predominante, ncm, placa_veiculo1, renavam_veiculo1, proprietario_veiculo1, veiculo1, veiculo2, placa_veiculo2, renavam_veiculo2, proprietario_veiculo2, veiculo3, placa_veiculo3, renavam_veiculo3, proprietario_veiculo3, veiculo4, placa_veiculo4, renavam_veiculo4, proprietario_veiculo4, informacao_complementar, situacao_fechamento, modelo_codigo_documento, chave_acesso_digito, contingencia_data, contingencia_justificativa, arquivo_tx2, arquivo_mdfe, data_autorizacao, numero_protocolo, usuario_transmissao, data_cancelamento, usuario_cancelamento, xml_cancelamento, numero_protocolo_cancelamento, justificativa_cancelamento, data_encerramento, numero_protocolo_encerramento, usuario_encerramento, data_criacao, usuario_criacao, tipo_ambiente, tipo_emitente, tipo_transportador, modalidade_transporte, processo_emissao, processo_emissao_versao, uf_carregamento_inicial, uf_descarregamento_final, emitente_id_entidade, emitente_cnpj, emitente_ie, emitente_razao_social, emitente_nome_fantasia, emitente_logradouro, emitente_numero, emitente_complemento, emitente_bairro, emitente_municipio_codigo, emitente_municipio, emitente_cep, emitente_uf, emitente_uf_codigo_ibge, emitente_fone, emitente_email, total_cte, total_ct, total_nfe, total_nf, total_valor_mercadoria_transp, total_unidade_medida_carga, total_peso_bruto_carga, informacao_fisco, tipo_carga, cean, id_classificacao_fiscal, cep_inicial, cep_final, rntrc, veiculo1_codigo, veiculo1_placa, veiculo1_tara, veiculo1_capacidade_kg, veiculo1_capacidade_m3, veiculo1_tipo_rodado, veiculo1_tipo_carroceria, veiculo1_uf, veiculo1_outro_proprietario, veiculo1_proprietario_tipo, veiculo1_proprietario_cpf_cnpj, veiculo1_proprietario_rntc, veiculo1_proprietario_nome, veiculo1_proprietario_ie, veiculo1_proprietario_uf, veiculo2_codigo, veiculo2_placa, veiculo2_tara, veiculo2_capacidade_kg, veiculo2_capacidade_m3, veiculo2_tipo_rodado, veiculo2_tipo_carroceria, veiculo2_uf, veiculo2_outro_proprietario, veiculo2_proprietario_tipo, veiculo2_proprietario_cpf_cnpj, veiculo2_proprietario_rntc, veiculo2_proprietario_nome, veiculo2_proprietario_ie, veiculo2_proprietario_uf, veiculo3_codigo, veiculo3_placa, veiculo3_tara, veiculo3_capacidade_kg, veiculo3_capacidade_m3, veiculo3_tipo_rodado, veiculo3_tipo_carroceria, veiculo3_uf, veiculo3_outro_proprietario, veiculo3_proprietario_tipo, veiculo3_proprietario_cpf_cnpj, veiculo3_proprietario_rntc, veiculo3_proprietario_nome, veiculo3_proprietario_ie, veiculo3_proprietario_uf, veiculo4_codigo, veiculo4_placa, veiculo4_tara, veiculo4_capacidade_kg, veiculo4_capacidade_m3, veiculo4_tipo_rodado, veiculo4_tipo_carroceria, veiculo4_uf, veiculo4_outro_proprietario, veiculo4_proprietario_tipo, veiculo4_proprietario_cpf_cnpj, veiculo4_proprietario_rntc, veiculo4_proprietario_nome, veiculo4_proprietario_ie, veiculo4_proprietario_uf) FROM stdin;
1	1009	1	A	301	1	58	\N	1	2026-12-17 11:00:00	Frigorífico Demonstração Ltda	3400.00	540.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2	2	\N	1	0	3.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	01	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N
9301	1093	3	D	1	1	58	<varia>	1	2026-12-17 10:00:00	Frigorífico Demonstração Norte Ltda	2200.00	106.000	\N	TRASEIRO BOVINO RESFRIADO	02013000	ABC1D23	\N	Frigorífico Demonstração Norte Ltda	Volvo FH 540 baú frigorífico	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	F	58	<varia>	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 10:00:00	korva_owner	2	2	\N	1	0	3.00	MS	MS	79101	33222111000100	283456787	Frigorífico Demonstração Norte Ltda	Frigorífico Norte	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	79002000	MS	50	6733211000	\N	0	0	1	0	2200.00	01	106.0000	\N	03	\N	8201	79002000	79002000	\N	1	ABC1D23	8500	28000	\N	03	02	MS	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N
9302	1094	3	D	2	1	58	<varia>	1	2026-12-17 10:00:00	Frigorífico Demonstração Norte Ltda	4700.00	212.000	\N	TRASEIRO BOVINO RESFRIADO	02013000	ABC1D23	\N	Frigorífico Demonstração Norte Ltda	Volvo FH 540 baú frigorífico	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	F	58	<varia>	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 10:00:00	korva_owner	2	2	\N	1	0	3.00	MS	MS	79101	33222111000100	283456787	Frigorífico Demonstração Norte Ltda	Frigorífico Norte	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	79002000	MS	50	6733211000	\N	0	0	2	0	4700.00	01	212.0000	\N	03	\N	8201	79002000	79002000	\N	1	ABC1D23	8500	28000	\N	03	02	MS	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N
9303	1091	3	D	3	1	58	<varia>	1	2026-12-17 10:00:00	Frigorífico Demonstração Norte Ltda	2400.00	106.000	\N	TRASEIRO BOVINO RESFRIADO	02013000	QAZ9E91	\N	Frigorífico Demonstração Norte Ltda	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	F	58	<varia>	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 10:00:00	korva_owner	2	2	\N	1	0	3.00	MS	MS	79101	33222111000100	283456787	Frigorífico Demonstração Norte Ltda	Frigorífico Norte	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	79002000	MS	50	6733211000	\N	1	0	1	0	2400.00	01	106.0000	\N	03	\N	8201	79002000	79002000	\N	\N	QAZ9E91	0	\N	\N	03	02	MS	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N
\.

-- Data for Name: mdfe_ciot; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.mdfe_ciot (id_mdfe_ciot, id_mdfe, registro_ciot, cnpj_responsavel_ciot) FROM stdin;
\.

-- Data for Name: mdfe_componentes_pag_frete; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.mdfe_componentes_pag_frete (id_mdfe_componentes_pag_frete, id_mdfe_pagamento_frete, tipo_componente, valor) FROM stdin;
\.

-- Data for Name: mdfe_contratante; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.mdfe_contratante (id_mdfe_contratante, id_mdfe, cpf, cnpj, nome, id_estrangeiro, numero_contrato, valor_global_contrato) FROM stdin;
\.

-- Data for Name: mdfe_documento; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_nfe, id_cte, modelo_tipo, municipio_descarregamento_id, chave_acesso, numero, serie, data_emissao, valor_total_carga, emitente_cnpj, emitente_pin_suframa, destinatario_id_entidade) FROM stdin;
1	9301	9181	\N	3	5002704	50261233222111000100550010000091811100091813	9181	1	2026-12-17 00:00:00	2200.00	33222111000100	\N	\N
3	9302	9182	\N	3	5002704	50261233222111000100550010000091821100091829	9182	1	2026-12-17 00:00:00	2300.00	33222111000100	\N	\N
4	9302	9183	\N	3	5002704	50261233222111000100550010000091831100091834	9183	1	2026-12-17 00:00:00	2400.00	33222111000100	\N	\N
6	9303	9191	\N	3	5002704	50261233222111000100550010000091911100091917	9191	1	2026-12-17 00:00:00	2400.00	33222111000100	\N	\N
8	9303	\N	9101	1	5002704	50261233222111000100570010000091011200091013	\N	\N	\N	2400.00	\N	\N	\N
\.

-- Data for Name: mdfe_lacre; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.mdfe_lacre (id_mdfe_lacre, id_mdfe, lacre) FROM stdin;
\.

-- Data for Name: mdfe_local_carregamento; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.mdfe_local_carregamento (id_mdfe_local_carregamento, id_mdfe, municipio_codigo, municipio_descricao) FROM stdin;
2	9301	5002704	CAMPO GRANDE
5	9302	5002704	CAMPO GRANDE
7	9303	5002704	CAMPO GRANDE
\.

-- Data for Name: mdfe_motorista; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, id_entidade, nome, cpf) FROM stdin;
1	9301	70101	João da Silva	52998224725
2	9302	70101	João da Silva	52998224725
3	9303	70101	João da Silva	52998224725
\.

-- Data for Name: mdfe_pagamento_frete; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.mdfe_pagamento_frete (id_mdfe_pagamento_frete, id_mdfe, id_entidade, valor_contrato, transporte_alto_desempenho, tipo_pagamento, chave_pix, codigo_banco, agencia, agencia_digito, cnpj_epef, valor_adiantamento, permite_antecipar_adiantamento, antecipacao_parcela) FROM stdin;
\.

-- Data for Name: mdfe_pagamento_prazo; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.mdfe_pagamento_prazo (id_mdfe_pagamento_prazo, id_mdfe_pagamento_frete, data_vencimento, valor_contrato) FROM stdin;
\.

-- Data for Name: mdfe_seguro; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe, responsavel_seguro, cnpj_responsavel, nome_seguradora, cnpj_seguradora, numero_apolice) FROM stdin;
\.

-- Data for Name: mdfe_seguro_averbacao; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao) FROM stdin;
\.

-- Data for Name: mdfe_uf_percurso; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.mdfe_uf_percurso (id_mdfe_uf_percurso, id_mdfe, uf) FROM stdin;
\.

-- Data for Name: mdfe_vale_pedagio; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.mdfe_vale_pedagio (id_mdfe_vale_pedagio, id_mdfe, cnpj_fornecedor, cnpj_responsavel, numero_compra, valor, tipo, combinacao_veicular) FROM stdin;
\.

-- Data for Name: modalidade_frete_nfe; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.modalidade_frete_nfe (codigo_modalidade_frete, descricao) FROM stdin;
0	Por conta do emitente
1	Por conta do destinatário
2	Por conta de terceiros
3	Próprio por conta do remetente
4	Próprio por conta do destinatário
9	Sem frete
\.

-- Data for Name: modalidade_transporte; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.modalidade_transporte (codigo_modalidade_transporte, descricao, utiliza_placa) FROM stdin;
9321	Rodoviário	1
9322	Retirada pelo cliente	0
\.

-- Data for Name: modelo; Type: TABLE DATA; Schema: korva_fro; Owner: korva_owner
COPY korva_fro.modelo (codigo_modelo, descricao) FROM stdin;
\.

-- Data for Name: modelo_bem; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.modelo_bem (id_modelo_bem, codigo_modelo_bem, id_marca_bem, descricao) FROM stdin;
9431	1	9431	PRIX 3
9432	2	9431	PRIX 4
9433	1	9432	BP 15
\.

-- Data for Name: modelo_documento; Type: TABLE DATA; Schema: korva; Owner: korva_owner
COPY korva.modelo_documento (id_modelo_documento, descricao, tipo, modelo, nome_arquivo, id_grupo_documento_pasta) FROM stdin;
\.

-- Data for Name: modelo_documento_efd; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.modelo_documento_efd (codigo_modelo_documento, modelo, eletronico, especie_padrao, serie_padrao, formato_serie) FROM stdin;
1	01	0	\N	\N	\N
55	55	1	\N	\N	\N
57	57	1	\N	\N	000
6	06	0	\N	\N	\N
\.

-- Data for Name: modelo_documento_efd; Type: TABLE DATA; Schema: korva_pdv; Owner: korva_owner
COPY korva_pdv.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) FROM stdin;
59	59	Cupom Fiscal Eletrônico - SAT
\.

-- Data for Name: modelo_documento_parametro; Type: TABLE DATA; Schema: korva; Owner: korva_owner
COPY korva.modelo_documento_parametro (id_modelo_documento, nome, label, tipo, tamanho, ordem, valor_default, pesquisa_descricao, id_modelo_documento_query, parametro_interno) FROM stdin;
\.

-- Data for Name: modelo_documento_query; Type: TABLE DATA; Schema: korva; Owner: korva_owner
COPY korva.modelo_documento_query (id_modelo_documento_query, id_modelo_documento, nome, comando_sql, id_query_master, pesquisa) FROM stdin;
\.

-- Data for Name: motivo_autorizacao_pagamento; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.motivo_autorizacao_pagamento (codigo_resposta, significado) FROM stdin;
00	Transação autorizada com sucesso.
05	Não autorizada. Entre em contato com o banco emissor.
57	Cartão expirado. Entre em contato com o banco emissor.
\.

-- Data for Name: motivo_cancelamento; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.motivo_cancelamento (sequencial_motivo_cancelamento, descricao) FROM stdin;
1	Cancelamento automático
2	Desistência do cliente
3	Preço não aceito
4	Pedido em duplicidade
\.

-- Data for Name: motivo_devolucao; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.motivo_devolucao (codigo_motivo_devolucao, descricao) FROM stdin;
\.

-- Data for Name: motivo_devolucao_venda; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, quebra_peso, confirmar_motivo, id_setor_ocorrencia_devolucao, ativo, gera_entrada_estoque, efetua_abatimento_titulo, codigo_baixa_devolucao, deduzir_cota_venda, gera_debito_comissao_agente, instrucao_cobranca_com_envio, instrucao_cobranca_sem_envio, gera_recepcao_fisica) FROM stdin;
97501	Produto avariado	0	1	97501	1	\N	\N	\N	\N	\N	\N	\N	0
97502	Pedido em duplicidade	0	0	97502	0	\N	\N	\N	\N	\N	\N	\N	0
97503	Quebra de peso no transporte	1	1	97503	1	\N	\N	\N	\N	\N	\N	\N	0
97504	Temperatura fora do padrão	0	1	97501	1	\N	\N	\N	\N	\N	\N	\N	0
\.

-- Data for Name: movimento_bancario; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento, documento, data, valor, codigo_empresa, sequencial_cobranca, codigo_objeto_custo, codigo_empenho, codigo_historico, complemento, nominal, data_conciliacao, origem, usuario_estorno, justificativa_estorno, data_estorno, situacao) FROM stdin;
1	1	CRE	DOC-884512	2026-12-13 00:00:00	5000.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
96001	1	DEB	CHQ-000451	2026-11-29 00:00:00	-640.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
96002	1	DEB	TED-778120	2026-12-08 00:00:00	-500.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
96003	1	EST	TED-778120	2026-12-09 00:00:00	500.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
96004	1	DEB	TED-779001	2026-12-10 00:00:00	-1500.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
96901	1	DEB	PAGFOR-0077	2026-12-15 00:00:00	-2000.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99003	1	CRE	DOC-990031	2026-12-14 00:00:00	800.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
\.

-- Data for Name: movimento_cheque_pre; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.movimento_cheque_pre (sequencial_movimento_cheque_pre, sequencial_cheque_pre, tipo, motivo_devolucao, codigo_motivo_devolucao) FROM stdin;
\.

-- Data for Name: movimento_contrato_cambio; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.movimento_contrato_cambio (id_movimento_contrato_cambio, valor, taxa_conversao) FROM stdin;
\.

-- Data for Name: natureza_carga; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.natureza_carga (id_natureza_carga, descricao, situacao, inclui_titulo_pagar, codigo_empenho_pagar, codigo_empenho_receber, objeto_custo_pagar, objeto_custo_receber) FROM stdin;
99701	CARNE BOVINA RESFRIADA	A	1	\N	\N	\N	\N
99702	FARINHA DE CARNE E OSSO	A	0	\N	\N	\N	\N
99703	SEBO BOVINO	A	1	\N	\N	99701	\N
99704	COUROS SALGADOS	I	0	\N	\N	\N	\N
\.

-- Data for Name: natureza_operacao; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, operacao_st_dief, operacao_st_dief_sem, descricao, remessa_formacao_lote, operacao, nome, codigo_natureza_reversa, cst_padrao_ipi) FROM stdin;
1101	DE	\N	\N	\N	\N	E	Compra para industrialização	\N	\N
1102	DE	\N	\N	\N	\N	E	Compra para comercialização	\N	\N
1202	E	\N	\N	DEVOLUCAO DE VENDA	\N	\N	DEVOLUCAO DE VENDA DE PRODUCAO	\N	\N
1352	DE	\N	\N	\N	\N	E	Aquisição de serviço de transporte	\N	\N
1353	DE	\N	\N	\N	\N	E	Aquisição de serviço de transporte	\N	\N
1949	DE	\N	\N	\N	\N	E	Outra entrada não especificada	\N	\N
2101	FE	\N	\N	\N	\N	E	Compra para industrialização	\N	\N
2102	FE	\N	\N	\N	\N	E	Compra para comercialização	\N	\N
2202	E	\N	\N	DEVOLUCAO DE VENDA FORA DO ESTADO	\N	\N	DEVOLUCAO DE VENDA DE PRODUCAO FORA DO ESTADO	\N	\N
2352	FE	\N	\N	\N	\N	E	Aquisição de serviço de transporte	\N	\N
2353	FE	\N	\N	\N	\N	E	Aquisição de serviço de transporte	\N	\N
3101	EI	\N	\N	\N	\N	E	Compra para industrialização do exterior	\N	\N
3102	EI	\N	\N	\N	\N	E	Compra para comercialização do exterior	\N	\N
5101	S	\N	\N	VENDA DE PRODUCAO DO ESTABELECIMENTO	\N	\N	\N	\N	\N
5102	S	\N	\N	VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS	\N	\N	\N	1202.0	\N
5353	\N	\N	\N	Prestação de serviço de transporte - estadual	\N	S	PREST. SERV. TRANSPORTE ESTAB. COMERCIAL	\N	\N
5501	S	\N	\N	REMESSA P/ FORMACAO DE LOTE P/ EXPORTACAO	1	\N	\N	\N	\N
6101	S	\N	\N	VENDA DE PRODUCAO DO ESTAB. FORA DO ESTADO	\N	\N	\N	\N	\N
6353	\N	\N	\N	Prestação de serviço de transporte - interestadual	\N	S	PREST. SERV. TRANSPORTE ESTAB. COMERCIAL INTEREST.	\N	\N
7101	S	\N	\N	VENDA DE PRODUCAO DO ESTAB. - EXPORTACAO	\N	\N	\N	\N	\N
\.

-- Data for Name: natureza_operacao; Type: TABLE DATA; Schema: korva_pdv; Owner: korva_owner
COPY korva_pdv.natureza_operacao (codigo_natureza_operacao, descricao) FROM stdin;
5102	Venda de mercadoria adquirida
5405	Venda de mercadoria com ST
\.

-- Data for Name: natureza_operacao_frete; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.natureza_operacao_frete (uf_remetente, uf_destinatario, codigo_natureza_operacao) FROM stdin;
MS	GO	6353
MS	MS	5353
MS	MT	6353
MS	SP	6353
\.

-- Data for Name: navio; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.navio (id_navio, nome) FROM stdin;
\.

-- Data for Name: nota_devolucao; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.nota_devolucao (sequencial_nota_devolucao, sequencial_nota_saida) FROM stdin;
\.

-- Data for Name: nota_entrada; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.nota_entrada (sequencial_nota_entrada, codigo_indice, total_produtos, valor_servico, numero_nota, data_entrada, codigo_empresa, codigo_fornecedor, data_emissao, nota_entrada, serie, id_nota_fiscal, sequencial_categoria, codigo_cliente, sequencial_transportadora, id_propriedade_rural, placa_veiculo, uf_placa, tipo_frete, valor_total, descontos, despesas_acessorias, frete, peso_liquido, peso_bruto, especie_volumes, observacoes, observacoes_adicionais, sequencial_carta_frete, situacao, especie, chave_acesso_nfe, data_baixa_divergencia, importada, id_modelo_documento_efd, codigo_objeto_custo, codigo_modalidade_transporte, substituicao_icms, valor_ipi, quantidade_volumes, id_controle_timbrado, tipo_ligacao, grupo_tensao, origem, senha, nota_saida, conferida, codigo_empenho, documento, numero_complemento, uf_destino, nota_complemento, serie_complemento, codigo_funcionario, id_boletim_ocorrencia_dev, id_recepcao_produto, id_conta_corrente_agente, id_ordem_compra_animal, valor_imposto_importacao, forma_pagamento, tipo_documentos_relacionados, rateio_manual, id_contrato, sequencial_titulo_pagar, vencimento_parcela, id_conta_corrente_entidade, voucher, voucher_utilizado, origem_frete, destino_frete, regra_financeira_devolucao, usuario_baixa_divergencia, justificativa_baixa_divergen, forma_calculo_difal, importacao_drovelin_api, situacao_anterior, data_criacao, autorizacao_baixa_pendente, usuario_autorizacao_baixa, suframa, data_validade_suframa, orgao_publico, arquivo_xml, usuario, data_livro, uf, necessita_ajuste_manual, valor_transferido, complemento, impressao_base_icms, acerto_pessoa_juridica, id_modalidade_transporte) FROM stdin;
45001	\N	\N	\N	\N	2026-12-12 00:00:00	4	4501	\N	3120	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	NFE	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
91341	1	1500.00	\N	\N	2026-12-16 00:00:00	3	9303	2026-12-15 00:00:00	4341	1	\N	91341	\N	\N	\N	\N	\N	\N	1500.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	A	NFE	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
91342	1	2500.00	\N	\N	2026-12-16 00:00:00	3	9302	2026-12-15 00:00:00	4342	1	\N	91342	\N	\N	\N	\N	\N	\N	2500.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	A	NFE	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
91343	1	820.00	\N	\N	2026-12-16 00:00:00	3	9301	2026-12-15 00:00:00	4343	1	\N	91343	\N	\N	\N	\N	\N	\N	820.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	A	NFE	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
91344	1	0.00	\N	\N	2026-12-16 00:00:00	3	\N	\N	4344	1	\N	91344	91341	\N	\N	\N	\N	\N	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	A	NFE	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9301	1	5020.00	0.00	\N	2026-12-15 00:00:00	3	9302	2026-12-14 00:00:00	4001	1	\N	9301	\N	\N	\N	\N	\N	\N	5020.00	0.00	0.00	0.00	\N	\N	\N	\N	\N	\N	A	NFE	50261244556677000267550010000040011200000012	\N	0	\N	\N	\N	0.00	0.00	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9302	1	1274.70	\N	\N	2026-12-12 00:00:00	3	9303	2026-12-11 00:00:00	4002	1	\N	9301	\N	\N	\N	\N	\N	\N	1274.70	\N	\N	\N	\N	\N	\N	\N	\N	\N	D	NFE	50261244556677000348550010000040021200000020	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9303	1	1412.05	\N	\N	2026-12-09 00:00:00	3	9301	2026-12-08 00:00:00	4003	1	\N	9301	\N	\N	\N	\N	\N	\N	1412.05	\N	\N	\N	\N	\N	\N	\N	\N	\N	V	NFE	50261244556677000186550010000040031200000030	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9304	1	1549.40	\N	\N	2026-12-06 00:00:00	3	9302	2026-12-05 00:00:00	4004	1	\N	9301	\N	\N	\N	\N	\N	\N	1549.40	\N	\N	\N	\N	\N	\N	\N	\N	\N	O	NFE	50261244556677000267550010000040041200000049	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	D	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9305	1	1686.75	\N	\N	2026-12-04 00:00:00	3	9303	2026-12-03 00:00:00	4005	1	\N	9301	\N	\N	\N	\N	\N	\N	1686.75	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	NFE	50261244556677000348550010000040051200000057	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9306	1	840.00	0.00	\N	2026-12-01 00:00:00	3	9301	2026-11-30 00:00:00	4006	1	\N	9301	\N	\N	\N	\N	\N	\N	840.00	0.00	0.00	0.00	\N	\N	\N	\N	\N	\N	F	NFE	50261144556677000186550010000040061200000063	\N	0	\N	\N	\N	0.00	0.00	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9307	1	1961.45	\N	\N	2026-11-28 00:00:00	3	9302	2026-11-27 00:00:00	4007	1	\N	9301	\N	\N	\N	\N	\N	\N	1961.45	\N	\N	\N	\N	\N	\N	\N	\N	\N	C	NFE	50261144556677000267550010000040071200000071	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9308	1	2098.80	\N	\N	2026-11-25 00:00:00	3	9303	2026-11-24 00:00:00	4008	1	\N	9301	\N	\N	\N	\N	\N	\N	2098.80	\N	\N	\N	\N	\N	\N	\N	\N	\N	R	NFE	50261144556677000348550010000040081200000080	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9309	1	6000.00	0.00	\N	2026-11-23 00:00:00	3	9301	2026-11-22 00:00:00	4009	1	\N	9301	\N	\N	\N	\N	\N	\N	6000.00	0.00	0.00	0.00	\N	\N	\N	\N	\N	\N	A	NFE	50261144556677000186550010000040091200000090	\N	1	\N	\N	\N	0.00	0.00	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9310	1	2373.50	\N	\N	2026-11-20 00:00:00	3	9302	2026-11-19 00:00:00	4010	1	\N	9301	\N	\N	\N	\N	\N	\N	2373.50	\N	\N	\N	\N	\N	\N	\N	\N	\N	D	NFE	50261144556677000267550010000040101200000107	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9311	1	2510.85	\N	\N	2026-11-17 00:00:00	3	9303	2026-11-16 00:00:00	4011	1	\N	9301	\N	\N	\N	\N	\N	\N	2510.85	\N	\N	\N	\N	\N	\N	\N	\N	\N	V	NFE	50261144556677000348550010000040111200000115	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9312	1	2648.20	\N	\N	2026-11-14 00:00:00	3	9301	2026-11-13 00:00:00	4012	1	\N	9301	\N	\N	\N	\N	\N	\N	2648.20	\N	\N	\N	\N	\N	\N	\N	\N	\N	O	NFE	50261144556677000186550010000040121200000125	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	D	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9313	1	2785.55	\N	\N	2026-11-12 00:00:00	3	9302	2026-11-11 00:00:00	4013	1	\N	9301	\N	\N	\N	\N	\N	\N	2785.55	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	NFE	50261144556677000267550010000040131200000133	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9314	1	2922.90	\N	\N	2026-11-09 00:00:00	3	9303	2026-11-08 00:00:00	4014	1	\N	9301	\N	\N	\N	\N	\N	\N	2922.90	\N	\N	\N	\N	\N	\N	\N	\N	\N	F	NFE	50261144556677000348550010000040141200000141	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9315	1	3060.25	\N	\N	2026-11-06 00:00:00	3	9301	2026-11-05 00:00:00	4015	1	\N	9301	\N	\N	\N	\N	\N	\N	3060.25	\N	\N	\N	\N	\N	\N	\N	\N	\N	C	NFE	50261144556677000186550010000040151200000151	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9316	1	3197.60	\N	\N	2026-11-03 00:00:00	3	9302	2026-11-02 00:00:00	4016	1	\N	9301	\N	\N	\N	\N	\N	\N	3197.60	\N	\N	\N	\N	\N	\N	\N	\N	\N	R	NFE	50261144556677000267550010000040161200000160	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9317	1	2380.00	0.00	\N	2026-11-01 00:00:00	3	9303	2026-10-31 00:00:00	4017	1	\N	9301	\N	\N	\N	\N	\N	\N	2415.00	0.00	0.00	0.00	\N	\N	\N	\N	\N	\N	A	NFE	35261044556677000348550010000040171200000178	\N	0	\N	\N	\N	35.00	0.00	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9318	1	3472.30	\N	\N	2026-10-29 00:00:00	3	9301	2026-10-28 00:00:00	4018	1	\N	9301	\N	\N	\N	\N	\N	\N	3472.30	\N	\N	\N	\N	\N	\N	\N	\N	\N	D	NFE	50261044556677000186550010000040181200000184	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9319	1	3609.65	\N	\N	2026-10-26 00:00:00	3	9302	2026-10-25 00:00:00	4019	1	\N	9301	\N	\N	\N	\N	\N	\N	3609.65	\N	\N	\N	\N	\N	\N	\N	\N	\N	V	NFE	50261044556677000267550010000040191200000192	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9320	1	3747.00	\N	\N	2026-10-23 00:00:00	3	9303	2026-10-22 00:00:00	4020	1	\N	9301	\N	\N	\N	\N	\N	\N	3747.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	O	NFE	50261044556677000348550010000040201200000200	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	D	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9321	1	3884.35	\N	\N	2026-10-21 00:00:00	3	9301	2026-10-20 00:00:00	4021	1	\N	9301	\N	\N	\N	\N	\N	\N	3884.35	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	NFE	50261044556677000186550010000040211200000210	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9322	1	4021.70	\N	\N	2026-10-18 00:00:00	3	9302	2026-10-17 00:00:00	4022	1	\N	9301	\N	\N	\N	\N	\N	\N	4021.70	\N	\N	\N	\N	\N	\N	\N	\N	\N	F	NFE	50261044556677000267550010000040221200000228	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9323	1	4159.05	\N	\N	2026-10-15 00:00:00	3	9303	2026-10-14 00:00:00	4023	1	\N	9301	\N	\N	\N	\N	\N	\N	4159.05	\N	\N	\N	\N	\N	\N	\N	\N	\N	C	NFE	50261044556677000348550010000040231200000236	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9324	1	4296.40	\N	\N	2026-10-12 00:00:00	3	9301	2026-10-11 00:00:00	4024	1	\N	9301	\N	\N	\N	\N	\N	\N	4296.40	\N	\N	\N	\N	\N	\N	\N	\N	\N	R	NFE	50261044556677000186550010000040241200000246	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9325	1	1320.00	0.00	\N	2026-12-14 00:00:00	3	9302	2026-10-09 00:00:00	4025	1	\N	9372	\N	\N	\N	\N	\N	\N	1320.00	0.00	0.00	0.00	\N	\N	\N	\N	\N	\N	A	NFE	50261044556677000267550010000040251200000254	\N	0	\N	\N	\N	0.00	0.00	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9326	1	4571.10	\N	\N	2026-10-07 00:00:00	3	9303	2026-10-06 00:00:00	4026	1	\N	9301	\N	\N	\N	\N	\N	\N	4571.10	\N	\N	\N	\N	\N	\N	\N	\N	\N	D	NFE	50261044556677000348550010000040261200000262	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9327	1	4708.45	\N	\N	2026-10-04 00:00:00	3	9301	2026-10-03 00:00:00	4027	1	\N	9301	\N	\N	\N	\N	\N	\N	4708.45	\N	\N	\N	\N	\N	\N	\N	\N	\N	V	NFE	50261044556677000186550010000040271200000272	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9328	1	4845.80	\N	\N	2026-10-01 00:00:00	3	9302	2026-09-30 00:00:00	4028	1	\N	9301	\N	\N	\N	\N	\N	\N	4845.80	\N	\N	\N	\N	\N	\N	\N	\N	\N	O	NFE	50260944556677000267550010000040281200000280	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	D	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9329	1	4983.15	\N	\N	2026-09-29 00:00:00	3	9303	2026-09-28 00:00:00	4029	1	\N	9301	\N	\N	\N	\N	\N	\N	4983.15	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	NFE	50260944556677000348550010000040291200000299	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9330	1	5120.50	\N	\N	2026-09-26 00:00:00	3	9301	2026-09-25 00:00:00	4030	1	\N	9301	\N	\N	\N	\N	\N	\N	5120.50	\N	\N	\N	\N	\N	\N	\N	\N	\N	F	NFE	50260944556677000186550010000040301200000308	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9331	1	5257.85	\N	\N	2026-09-23 00:00:00	3	9302	2026-09-22 00:00:00	4031	1	\N	9301	\N	\N	\N	\N	\N	\N	5257.85	\N	\N	\N	\N	\N	\N	\N	\N	\N	C	NFE	50260944556677000267550010000040311200000316	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9332	1	5395.20	\N	\N	2026-09-20 00:00:00	3	9303	2026-09-19 00:00:00	4032	1	\N	9301	\N	\N	\N	\N	\N	\N	5395.20	\N	\N	\N	\N	\N	\N	\N	\N	\N	R	NFE	50260944556677000348550010000040321200000324	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9333	1	\N	\N	\N	2026-12-08 00:00:00	3	9302	2026-12-07 00:00:00	4033	1	\N	9301	\N	\N	\N	\N	\N	\N	2500.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	D	NFE	50261244556677000267550010000040331200000334	2026-12-14 00:00:00	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9334	1	\N	\N	\N	2026-05-31 00:00:00	3	9302	2026-05-30 00:00:00	4034	1	\N	9301	\N	\N	\N	\N	\N	\N	2500.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	C	NFE	50260544556677000267550010000040341200000348	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9335	1	\N	\N	\N	2026-12-12 00:00:00	3	\N	2026-12-12 00:00:00	9035	1	993035	9304	1	\N	\N	\N	\N	\N	830.40	\N	\N	\N	\N	\N	\N	\N	\N	\N	A	NFE	50261233222111000100550010000090351100090355	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	D	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9336	1	\N	\N	\N	2026-12-15 00:00:00	3	9301	2026-12-14 00:00:00	4036	1	\N	9302	\N	\N	\N	\N	\N	\N	48200.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	A	NFE	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9337	1	\N	\N	\N	2026-12-15 00:00:00	3	9303	2026-12-14 00:00:00	4037	1	\N	9303	\N	\N	\N	\N	\N	\N	1250.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	A	NFE	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9338	1	\N	\N	\N	2026-12-13 00:00:00	3	\N	2026-12-13 00:00:00	4038	1	\N	9304	1	\N	\N	\N	\N	\N	310.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	A	NFE	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9339	1	\N	\N	\N	2026-12-10 00:00:00	1	9302	2026-12-09 00:00:00	5001	1	\N	9301	\N	\N	\N	\N	\N	\N	701.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	A	NFE	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9340	1	\N	\N	\N	2026-12-03 00:00:00	1	9302	2026-12-02 00:00:00	5002	1	\N	9301	\N	\N	\N	\N	\N	\N	702.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	A	NFE	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9341	1	\N	\N	\N	2026-11-26 00:00:00	1	9302	2026-11-25 00:00:00	5003	1	\N	9301	\N	\N	\N	\N	\N	\N	703.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	A	NFE	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9345	1	3480.00	\N	\N	2026-12-16 00:00:00	3	9302	2026-12-15 00:00:00	4045	1	\N	9341	\N	\N	\N	\N	\N	\N	3480.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	A	NFE	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9346	1	850.00	\N	\N	2026-12-15 00:00:00	3	9303	2026-12-14 00:00:00	4046	1	\N	9342	\N	\N	\N	\N	\N	\N	850.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	A	CTE	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9351	1	450.00	\N	\N	2026-12-17 00:00:00	3	9303	2026-12-16 00:00:00	4051	1	\N	9351	\N	\N	\N	\N	\N	\N	450.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	A	NF	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	NS	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9352	1	3000.00	\N	\N	2026-12-17 00:00:00	3	9301	2026-12-16 00:00:00	4052	1	\N	9352	\N	\N	\N	\N	\N	\N	3000.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	A	NF	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	NE	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9361	1	100.00	\N	\N	2026-12-16 00:00:00	3	9301	2026-12-15 00:00:00	4061	1	\N	9361	\N	\N	\N	\N	\N	\N	100.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	A	NF	\N	\N	0	1	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9362	1	110.00	\N	\N	2026-12-16 00:00:00	3	9301	2026-12-15 00:00:00	4062	1	\N	9361	\N	\N	\N	\N	\N	\N	110.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	A	NF	\N	\N	0	1	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9363	1	300.00	\N	\N	2026-12-16 00:00:00	3	9301	2026-12-15 00:00:00	4063	1	\N	9361	\N	\N	\N	\N	\N	\N	300.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	A	NF	\N	\N	0	1	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9364	1	110.00	\N	\N	2026-12-16 00:00:00	1	9301	2026-12-15 00:00:00	4064	1	\N	9361	\N	\N	\N	\N	\N	\N	110.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	A	NF	\N	\N	0	1	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9381	1	1000.00	0.00	\N	2026-10-16 00:00:00	3	9381	2026-10-15 00:00:00	4381	1	\N	9301	\N	\N	\N	\N	\N	\N	1000.00	0.00	0.00	0.00	\N	\N	\N	\N	\N	\N	A	NFE	\N	\N	0	\N	\N	\N	0.00	0.00	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9382	1	200.00	0.00	\N	2026-12-13 00:00:00	3	9381	2026-12-12 00:00:00	4382	1	\N	9381	\N	\N	\N	\N	\N	\N	200.00	0.00	0.00	0.00	\N	\N	\N	\N	\N	\N	A	NFE	\N	\N	0	\N	\N	\N	0.00	0.00	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	4381	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9391	1	0.00	850.00	\N	2026-12-15 00:00:00	3	9303	2026-12-14 00:00:00	4091	1	\N	9309	\N	\N	\N	\N	\N	\N	850.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	A	NF	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9392	1	1250.00	0.00	\N	2026-12-16 00:00:00	3	9301	2026-12-15 00:00:00	4092	1	\N	9310	\N	\N	\N	\N	\N	\N	1250.00	0.00	0.00	0.00	\N	\N	\N	\N	\N	\N	A	NF	\N	\N	0	\N	\N	\N	0.00	0.00	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9431	1	0.00	\N	\N	2026-12-17 00:00:00	3	9332	2026-12-16 00:00:00	4131	1	\N	9310	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	A	NF	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9432	1	1000.00	\N	\N	2026-12-17 00:00:00	3	9303	2026-12-16 00:00:00	4132	1	\N	9331	\N	\N	\N	\N	\N	\N	1000.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	A	NF	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9443	1	75000.00	0.00	\N	2026-12-16 00:00:00	3	9302	2026-12-15 00:00:00	4143	1	\N	9373	\N	\N	\N	\N	\N	\N	75000.00	0.00	0.00	0.00	\N	\N	\N	\N	\N	\N	A	NFE	51261244556677000267550010000041431201000434	\N	0	\N	\N	\N	0.00	0.00	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9444	1	5000.00	0.00	\N	2026-12-15 00:00:00	3	9444	2026-12-14 00:00:00	4144	1	\N	9374	\N	\N	\N	\N	\N	\N	5000.00	0.00	0.00	0.00	\N	\N	\N	\N	\N	\N	A	NFE	50261244556677144005550010000041441144001443	\N	0	\N	\N	\N	0.00	0.00	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9446	1	75000.00	0.00	\N	2026-12-16 00:00:00	3	9302	2026-12-15 00:00:00	4146	1	\N	9375	\N	\N	\N	\N	\N	\N	75000.00	0.00	0.00	0.00	\N	\N	\N	\N	\N	\N	A	NFE	51261244556677000267550010000041461201000460	\N	0	\N	\N	\N	0.00	0.00	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
96101	1	1000.00	0.00	\N	2026-10-17 00:00:00	3	96101	2026-10-16 00:00:00	96101	1	\N	9301	\N	\N	\N	\N	\N	\N	1000.00	0.00	0.00	0.00	\N	\N	\N	\N	\N	\N	A	NFE	41261044556679610160550010000961011961010011	\N	0	\N	\N	\N	0.00	0.00	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
96201	1	1000.00	0.00	\N	2026-12-15 00:00:00	3	96201	2026-12-14 00:00:00	96201	1	\N	9301	\N	\N	\N	\N	\N	\N	1000.00	0.00	0.00	0.00	\N	\N	\N	\N	\N	\N	A	NFE	\N	\N	0	\N	\N	\N	0.00	0.00	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
96300	1	500.00	0.00	\N	2026-12-15 00:00:00	3	9381	2026-12-14 00:00:00	96300	1	\N	96300	\N	\N	\N	\N	\N	\N	500.00	0.00	0.00	0.00	\N	\N	\N	\N	\N	\N	A	NFE	\N	\N	0	\N	\N	\N	0.00	0.00	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
96401	1	500.00	0.00	\N	2026-12-15 00:00:00	3	9381	2026-12-14 00:00:00	96401	1	\N	96401	\N	\N	\N	\N	\N	\N	500.00	0.00	0.00	0.00	\N	\N	\N	\N	\N	\N	A	NFE	\N	\N	0	\N	\N	\N	0.00	0.00	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
96801	1	3315.00	\N	\N	2026-12-16 00:00:00	3	9301	2026-12-15 00:00:00	96801	1	\N	96801	91341	\N	\N	\N	\N	\N	3315.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	A	NFE	\N	\N	0	1	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9691	\N	\N	\N	\N	2026-11-28 00:00:00	1	9601	2026-11-27 00:00:00	55120	1	\N	9691	\N	\N	\N	\N	\N	\N	12000.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	NFE	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9692	\N	\N	\N	\N	2026-12-08 00:00:00	1	9601	2026-12-07 00:00:00	55301	1	\N	9691	\N	\N	\N	\N	\N	\N	4200.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	NFE	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9763	1	980.00	\N	\N	2026-12-16 00:00:00	3	9461	2026-03-10 00:00:00	7463	1	\N	9301	\N	\N	\N	\N	\N	\N	980.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	A	NFE	35260344556677004505550010000074631123456786	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9781	\N	25367.40	\N	\N	2026-12-17 10:35:00	7	\N	2026-12-16 00:00:00	3781	\N	\N	\N	9870	2	\N	\N	\N	C	25367.40	\N	0.00	0.00	72.000	75.600	CAIXAS	\N	\N	\N	N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9782	\N	18231.60	\N	\N	2026-12-17 10:35:00	7	\N	2026-12-16 00:00:00	3782	\N	\N	\N	9870	\N	\N	\N	\N	C	18231.60	\N	0.00	0.00	60.000	63.000	CAIXAS	DEVOLUCAO PARCIAL: CAIXAS COM EMBALAGEM VIOLADA E TEMPERATURA ACIMA DO LIMITE NA CONFERENCIA DE RECEBIMENTO DO CLIENTE, CONFORME TERMO DE RECUSA ASSINADO PELO MOTORISTA E PELO CONFERENTE DO DEPOSITO	\N	\N	N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9783	\N	13784.20	\N	\N	2026-12-17 10:35:00	1	\N	2026-12-16 00:00:00	3783	\N	\N	\N	9871	2	\N	\N	\N	C	13784.20	\N	0.00	0.00	52.000	54.600	CAIXAS	\N	\N	\N	N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9784	\N	6035.40	\N	\N	2026-12-17 10:35:00	7	\N	2026-12-16 00:00:00	3784	\N	\N	\N	9870	2	\N	\N	\N	C	6035.40	\N	0.00	0.00	34.000	35.700	CAIXAS	\N	\N	\N	N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9791	\N	12982.40	\N	\N	2026-12-17 10:00:00	1	\N	2026-12-16 00:00:00	3791	\N	\N	\N	9870	2	\N	\N	\N	C	12982.40	\N	0.00	0.00	96.000	100.800	CAIXAS	\N	\N	\N	N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9792	\N	6065.00	\N	\N	2026-12-17 10:00:00	6	\N	2026-12-16 00:00:00	3792	\N	\N	\N	9870	2	\N	\N	\N	C	6065.00	\N	0.00	0.00	64.000	67.200	CAIXAS	\N	\N	\N	N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9793	\N	4631.00	\N	\N	2026-12-17 10:00:00	1	\N	2026-12-16 00:00:00	3793	\N	\N	\N	9870	2	\N	\N	\N	C	4631.00	\N	0.00	0.00	56.000	58.800	CAIXAS	\N	\N	\N	N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9794	\N	4631.00	\N	\N	2026-12-17 10:00:00	1	\N	2026-12-16 00:00:00	3794	\N	\N	\N	9870	2	\N	\N	\N	C	4631.00	\N	0.00	0.00	56.000	58.800	CAIXAS	\N	\N	\N	N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9795	\N	7368.00	\N	\N	2026-12-17 10:00:00	1	\N	2026-12-16 00:00:00	3795	\N	\N	\N	9870	2	\N	\N	\N	C	7368.00	\N	0.00	0.00	72.000	75.600	CAIXAS	\N	\N	\N	N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98401	1	500.00	0.00	\N	2026-11-07 00:00:00	3	9301	2026-11-05 00:00:00	98401	1	\N	9310	\N	\N	\N	\N	\N	\N	500.00	0.00	0.00	0.00	\N	\N	\N	\N	\N	\N	F	NF	\N	\N	0	\N	\N	\N	0.00	0.00	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98501	1	48000.00	\N	\N	2026-12-17 00:00:00	3	98501	2026-12-16 00:00:00	98501	1	\N	98501	\N	\N	\N	\N	\N	\N	48000.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	A	NF	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98502	1	1850.00	\N	\N	2026-12-17 00:00:00	3	98502	2026-12-16 00:00:00	98502	1	\N	98502	\N	\N	\N	\N	\N	\N	1850.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	A	NF	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9861	\N	301.25	\N	\N	2026-12-17 09:00:00	7	\N	2026-12-16 00:00:00	3101	\N	\N	\N	21	\N	\N	\N	\N	C	301.25	\N	\N	0.00	7.500	7.800	CAIXAS	\N	\N	\N	N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9862	\N	14039.75	\N	\N	2026-12-17 09:00:00	7	\N	2026-12-16 00:00:00	3102	\N	\N	\N	21	2	\N	\N	\N	C	14039.75	\N	\N	0.00	55.000	57.200	CAIXAS	\N	\N	\N	N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9871	\N	469.00	\N	\N	2026-12-17 10:00:00	4	\N	2026-12-16 00:00:00	3201	\N	\N	\N	9870	2	\N	\N	\N	C	469.00	\N	0.00	0.00	8.000	8.400	CAIXAS	PRODUTO DEVOLVIDO POR TEMPERATURA ACIMA DO LIMITE NA ENTREGA	\N	\N	N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9872	\N	241.00	\N	\N	2026-12-17 10:00:00	5	\N	2026-12-16 00:00:00	3202	\N	\N	\N	9870	\N	\N	\N	\N	C	241.00	\N	0.00	0.00	6.000	6.300	CAIXAS	\N	\N	\N	N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9873	\N	241.00	\N	\N	2026-12-17 10:00:00	7	\N	2026-12-16 00:00:00	3203	\N	\N	\N	9871	2	\N	\N	\N	C	241.00	\N	0.00	0.00	6.000	6.300	CAIXAS	\N	\N	\N	N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9874	\N	8451.00	\N	\N	2026-12-17 10:00:00	4	\N	2026-12-16 00:00:00	3204	\N	\N	\N	9870	\N	\N	\N	\N	C	8451.00	\N	0.00	0.00	38.000	39.900	CAIXAS	DEVOLUCAO INTEGRAL DA CARGA RECUSADA NA PORTARIA DO CLIENTE POR DIVERGENCIA ENTRE O PEDIDO E A NOTA FISCAL, CONFORME REGISTRO DE OCORRENCIA DO MOTORISTA 4471	\N	\N	N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9875	\N	136.60	\N	\N	2026-12-17 10:00:00	1	\N	2026-12-16 00:00:00	3205	\N	\N	\N	9871	2	\N	\N	\N	C	136.60	\N	0.00	0.00	4.000	4.200	CAIXAS	\N	\N	\N	N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9876	\N	241.00	\N	\N	2026-12-17 10:00:00	2	\N	2026-12-16 00:00:00	3206	\N	\N	\N	9870	\N	\N	\N	\N	C	241.00	\N	0.00	0.00	6.000	6.300	CAIXAS	\N	\N	\N	N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9877	\N	668.00	\N	\N	2026-12-17 10:00:00	3	\N	2026-12-16 00:00:00	3207	\N	\N	\N	9870	2	\N	\N	\N	C	668.00	\N	0.00	0.00	10.000	10.500	CAIXAS	\N	\N	\N	N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9891	\N	1043.72	\N	\N	2026-12-17 10:00:00	7	\N	2026-12-16 00:00:00	3111	\N	\N	\N	3	2	\N	\N	\N	C	1043.72	\N	\N	0.00	38.700	40.500	CAIXAS	\N	\N	\N	N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9892	\N	1180.50	\N	\N	2026-12-17 11:00:00	7	\N	2026-12-16 00:00:00	3112	\N	\N	\N	1	\N	\N	\N	\N	F	1180.50	\N	\N	0.00	25.000	26.400	CAIXAS	\N	\N	\N	N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9971	\N	436.50	\N	\N	2026-12-17 08:00:00	3	\N	2026-12-17 00:00:00	3971	1	9971	\N	13	\N	\N	\N	\N	\N	436.50	\N	\N	\N	\N	\N	\N	\N	\N	\N	N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	0	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
\.

-- Data for Name: nota_entrada_anexos; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, descricao, nome_arquivo, arquivo) FROM stdin;
96951	9691	DANFE da nota 55120	danfe_55120.txt	\\x44414e4645202d204e4f54412046495343414c20444520454e54524144412035353132302c2053c38952494520310a56616c6f7220746f74616c3a2052242031322e3030302c30300a
96961	9345	DANFE da nota 4045	danfe_4045.pdf	\\x255044462d312e340a312030206f626a3c3c2f547970652f436174616c6f672f50616765732032203020523e3e656e646f626a0a322030206f626a3c3c2f547970652f50616765732f4b6964735b33203020525d2f436f756e7420313e3e656e646f626a0a332030206f626a3c3c2f547970652f506167652f506172656e742032203020522f4d65646961426f785b30203020353935203834325d3e3e656e646f626a0a747261696c65723c3c2f526f6f742031203020523e3e0a2525454f460a
96962	9345	Script de diagnóstico enviado pelo fornecedor	diagnostico.sh	\\x23212f62696e2f73680a6563686f2022646961676ec3b3737469636f2064612063616c6465697261220a
\.

-- Data for Name: nota_entrada_custo; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo, valor, codigo_conta_contabil, origem) FROM stdin;
9432	9432	9131	\N	1000.00	\N	M
9691	9352	9691	9681	1000.00	96910	M
\.

-- Data for Name: nota_entrada_divergencia; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, descricao, valor_a, valor_b, tipo, tipo_divergencia, situacao) FROM stdin;
1	9304	Preço diferente da ordem	52	50	A	\N	P
2	9302	Preço diferente da ordem	31	30	A	\N	P
\.

-- Data for Name: nota_entrada_documentos; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, nota_entrada_relacionada, nota_saida_relacionada, id_nota_fiscal_produtor, tipo, id_recebimento_gado, valor_rateio, sequencial_romaneio, np_modelo_documento_fiscal, np_especie, np_chave_acesso, np_numero_nota_fiscal_produtor, np_serie, np_id_propriedade_rural, np_id_entidade, np_data_emissao, id_cte, modelo, serie, numero_documento, data_emissao, chave_acesso) FROM stdin;
\.

-- Data for Name: nota_entrada_invoice; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.nota_entrada_invoice (id_nota_entrada_invoice, sequencial_nota_entrada, id_invoice, valor) FROM stdin;
\.

-- Data for Name: nota_entrada_ocorr_item; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.nota_entrada_ocorr_item (id_nota_entrada_ocorr_item, id_nota_entrada_ocorrencia, id_nota_entrada_divergencia, tipo_divergencia, situacao) FROM stdin;
\.

-- Data for Name: nota_entrada_ocorrencia; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.nota_entrada_ocorrencia (id_nota_entrada_ocorrencia, sequencial_nota_entrada, id_ocorrencias_compras, situacao, justificativa, usuario_criacao, data_criacao, usuario_aprovacao, data_aprovacao) FROM stdin;
\.

-- Data for Name: nota_entrada_ordem_compra_gado; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.nota_entrada_ordem_compra_gado (id_nota_entrada_ordem_compra_gado, sequencial_nota_entrada, id_ordem_compra_animal) FROM stdin;
\.

-- Data for Name: nota_entrada_parametros; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.nota_entrada_parametros (codigo_empresa, mascara_numero_documento, permite_varias_ordens_compra, utiliza_console_divergencia, consulta_chave_acesso_sefaz, forma_baixar_divergencia) FROM stdin;
1	\N	0	0	0	1
3	\N	0	1	1	0
\.

-- Data for Name: nota_fiscal; Type: TABLE DATA; Schema: korva_nfe; Owner: korva_owner
COPY korva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, codigo_empresa, chave_acesso, linha_digitavel, tipo_documento, numero, serie, codigo_entidade, razao_social, data_emissao, data_saida_entrada, valor_total, protocolo, data_autorizacao, protocolo_cancelamento, data_cancelamento, usuario_transmissao, usuario_cancelamento, origem, sequencial_nota, visualizar, id_modelo_documento_efd, natureza_operacao, codigo_natureza_operacao, senha_chave_acesso, indicador_pagamento, finalidade, utiliza_intermediador, data_contingencia, justificativa_contingencia, categoria, id_entidade_dest, documento_dest, indicador_ie_dest, ie_dest, suframa_dest, endereco_dest, numero_dest, bairro_dest, codigo_municipio_dest, cidade_dest, uf_dest, cep_dest, codigo_pais_dest, pais_dest, fone_dest, email_dest, consumidor_final, base_icms, valor_icms, valor_fcp, valor_icms_desonerado, base_icms_st, valor_icms_st, valor_fcp_st, valor_fcp_st_retido, valor_produtos, valor_frete, valor_seguro, valor_desconto, valor_ii, valor_ipi, valor_pis, valor_cofins, valor_outras_despesas, valor_tributos, valor_icms_uf_dest, valor_fcp_uf_dest, valor_icms_uf_remet, modalidade_frete, sequencial_transportadora, sequencial_romaneio, placa_veiculo, uf_veiculo, rntc, quantidade_volumes, especie_volumes, marca_volumes, peso_liquido, peso_bruto, numero_lacre, valor_servico_ret, base_icms_ret, aliquota_icms_ret, valor_icms_ret, cfop_ret, municipio_ret, informacoes_complementares, cnpj_resp_tecnico, contato_resp_tecnico, email_resp_tecnico, fone_resp_tecnico, forma_pagamento, descricao_pagamento, numero_fatura, valor_original_fatura, valor_desconto_fatura, valor_liquido_fatura, uf_embarque, local_embarque, obs_cont, valor_cobertura_container, arquivo_tx2, emit_tipo_pessoa, emit_documento, emit_razao_social, emit_fantasia, emit_ie, emit_endereco, emit_numero, emit_complemento, emit_bairro, emit_codigo_municipio, emit_cidade, emit_uf, emit_codigo_uf, emit_cep, emit_fone, arquivo_nfe, especie, usuario_criacao, data_criacao, justificativa_cancelamento, xml_cancelamento, chave_acesso_contingencia, numero_documento, supplier_pay_data_faturamento, supplier_pay_data_cancelada, emitente, id_integracao_monitoramento) FROM stdin;
115601	A	1	56	\N	\N	\N	5601	1	\N	\N	2026-12-17 00:00:00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	11563	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<?xml version="1.0" encoding="UTF-8"?><nfeProc versao="4.00"><NFe><infNFe Id="NFe5601"><emit><xNome>Frigorífico Multi CT-e Demonstração Ltda</xNome></emit></infNFe></NFe></nfeProc>	\N	\N	\N	\N	\N	\N	5601	\N	\N	0	\N
115602	A	1	56	\N	\N	\N	5602	1	\N	\N	2026-12-17 00:00:00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	11564	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<?xml version="1.0" encoding="UTF-8"?><nfeProc versao="4.00"><NFe><infNFe Id="NFe5602"><emit><xNome>Frigorífico Multi CT-e Demonstração Ltda</xNome></emit></infNFe></NFe></nfeProc>	\N	\N	\N	\N	\N	\N	5602	\N	\N	0	\N
115603	A	1	56	\N	\N	\N	5603	1	\N	\N	2026-12-17 00:00:00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	11565	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<?xml version="1.0" encoding="UTF-8"?><nfeProc versao="4.00"><NFe><infNFe Id="NFe5603"><emit><xNome>Frigorífico Multi CT-e Demonstração Ltda</xNome></emit></infNFe></NFe></nfeProc>	\N	\N	\N	\N	\N	\N	5603	\N	\N	0	\N
115611	A	1	56	\N	\N	\N	5611	1	\N	\N	2026-12-17 00:00:00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	11563	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<?xml version="1.0" encoding="UTF-8"?><nfeProc versao="4.00"><NFe><infNFe Id="NFe5611"/></NFe></nfeProc>	\N	\N	\N	\N	\N	\N	5611	\N	\N	0	\N
115612	A	1	56	\N	\N	\N	5612	1	\N	\N	2026-12-17 00:00:00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	11563	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	5612	\N	\N	0	\N
115801	A	1	58	\N	\N	\N	5801	1	\N	\N	2026-12-17 00:00:00	\N	1200.00	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	4	\N	\N	40.000	41.500	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
115802	A	1	58	\N	\N	\N	5802	1	\N	\N	2026-12-17 00:00:00	\N	2712.00	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	20	\N	\N	140.000	145.400	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
116001	A	1	60	\N	\N	\N	6001	1	\N	\N	2026-12-17 00:00:00	\N	1000.00	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	SP	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	MS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	6001	\N	\N	0	\N
116002	A	1	60	\N	\N	\N	6002	1	\N	\N	2026-12-17 00:00:00	\N	2000.00	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	SP	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	MS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	6002	\N	\N	0	\N
116003	A	1	60	\N	\N	\N	6003	1	\N	\N	2026-12-17 00:00:00	\N	3000.00	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	EX	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	MS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	6003	\N	\N	0	\N
1201	A	1	3	<varia>	\N	S	1201	1	13	Supermercado Exemplo Ltda	2026-12-17 00:00:00	2026-12-17 00:00:00	1050.00	150260000001201	2026-12-17 07:10:00	\N	\N	DEMO	\N	A	1201	1	55	VENDA DE PRODUCAO DO ESTABELECIMENTO	5101	<varia>	2	1	\N	\N	\N	30	\N	11222333001315	1	281234566	\N	Av. Afonso Pena	3000	Centro	5002704	Campo Grande	MS	79002000	1058	BRASIL	6733841300	fiscal@supermercadoexemplo.com.br	0	1050.00	178.50	0.00	0.00	0.00	0.00	0.00	0.00	1050.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	\N	\N	\N	\N	9	\N	1200	\N	\N	\N	4	CAIXA	\N	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	33222111000100	Frigorífico Demonstração Norte Ltda	Frigorífico Norte	283456787	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	MS	50	79002000	6733211000	\N	NFe	DEMO	2026-12-17 06:00:00	\N	\N	\N	1201	\N	\N	0	\N
1202	A	1	3	<varia>	\N	S	1202	1	13	Supermercado Exemplo Ltda	2026-12-17 00:00:00	2026-12-17 00:00:00	1150.00	150260000001202	2026-12-17 07:10:00	\N	\N	DEMO	\N	A	1202	1	55	VENDA DE PRODUCAO DO ESTABELECIMENTO	5101	<varia>	2	1	\N	\N	\N	30	\N	11222333001315	1	281234566	\N	Av. Afonso Pena	3000	Centro	5002704	Campo Grande	MS	79002000	1058	BRASIL	6733841300	fiscal@supermercadoexemplo.com.br	0	1150.00	195.50	0.00	0.00	0.00	0.00	0.00	0.00	1150.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	\N	\N	\N	\N	9	\N	1200	\N	\N	\N	4	CAIXA	\N	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	33222111000100	Frigorífico Demonstração Norte Ltda	Frigorífico Norte	283456787	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	MS	50	79002000	6733211000	\N	NFe	DEMO	2026-12-17 06:00:00	\N	\N	\N	1202	\N	\N	0	\N
1401	A	1	3	<varia>	\N	S	1401	1	13	Supermercado Exemplo Ltda	2026-12-17 00:00:00	2026-12-17 00:00:00	1000.00	1502600000011401	2026-12-17 07:30:00	\N	\N	\N	\N	A	1401	1	55	VENDA DE PRODUCAO DO ESTABELECIMENTO	5101	<varia>	2	1	\N	\N	\N	30	\N	11222333001315	1	281234566	\N	Av. Afonso Pena	3000	Centro	5002704	Campo Grande	MS	79002000	1058	BRASIL	6733841300	fiscal@supermercadoexemplo.com.br	0	1000.00	170.00	0.00	0.00	0.00	0.00	0.00	0.00	1000.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	\N	\N	\N	\N	9	1	1400	QAZ1E40	MS	\N	4	CAIXA	\N	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	Pedido 41401 - entregar pela manhã	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	33222111000100	Frigorífico Demonstração Norte Ltda	Frigorífico Norte	283456787	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	MS	50	79002000	6733211000	\N	NFe	DEMO	2026-12-17 07:00:00	\N	\N	\N	1401	\N	\N	0	\N
1402	A	1	3	<varia>	\N	S	1402	1	13	Supermercado Exemplo Ltda	2026-12-17 00:00:00	2026-12-17 00:00:00	1100.00	1502600000011402	2026-12-17 07:30:00	\N	\N	\N	\N	A	1402	1	55	VENDA DE PRODUCAO DO ESTABELECIMENTO	5101	<varia>	2	1	\N	\N	\N	30	\N	11222333001315	1	281234566	\N	Av. Afonso Pena	3000	Centro	5002704	Campo Grande	MS	79002000	1058	BRASIL	6733841300	fiscal@supermercadoexemplo.com.br	0	1100.00	187.00	0.00	0.00	0.00	0.00	0.00	0.00	1100.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	\N	\N	\N	\N	9	1	1400	QAZ1E40	MS	\N	4	CAIXA	\N	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	Pedido 41402 - entregar pela manhã	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	33222111000100	Frigorífico Demonstração Norte Ltda	Frigorífico Norte	283456787	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	MS	50	79002000	6733211000	\N	NFe	DEMO	2026-12-17 07:00:00	\N	\N	\N	1402	\N	\N	0	\N
1403	C	1	3	<varia>	\N	S	1403	1	13	Supermercado Exemplo Ltda	2026-12-17 00:00:00	2026-12-17 00:00:00	1200.00	1502600000011403	2026-12-17 07:30:00	\N	\N	\N	\N	A	1403	1	55	VENDA DE PRODUCAO DO ESTABELECIMENTO	5101	<varia>	2	1	\N	\N	\N	30	\N	11222333001315	1	281234566	\N	Av. Afonso Pena	3000	Centro	5002704	Campo Grande	MS	79002000	1058	BRASIL	6733841300	fiscal@supermercadoexemplo.com.br	0	1200.00	204.00	0.00	0.00	0.00	0.00	0.00	0.00	1200.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	\N	\N	\N	\N	9	1	1400	QAZ1E40	MS	\N	4	CAIXA	\N	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	Pedido 41403 - entregar pela manhã	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	33222111000100	Frigorífico Demonstração Norte Ltda	Frigorífico Norte	283456787	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	MS	50	79002000	6733211000	\N	NFe	DEMO	2026-12-17 07:00:00	\N	\N	\N	1403	\N	\N	0	\N
1404	D	1	3	<varia>	\N	S	1404	1	13	Supermercado Exemplo Ltda	2026-12-17 00:00:00	2026-12-17 00:00:00	1300.00	\N	\N	\N	\N	\N	\N	A	1404	1	55	VENDA DE PRODUCAO DO ESTABELECIMENTO	5101	<varia>	2	1	\N	\N	\N	30	\N	11222333001315	1	281234566	\N	Av. Afonso Pena	3000	Centro	5002704	Campo Grande	MS	79002000	1058	BRASIL	6733841300	fiscal@supermercadoexemplo.com.br	0	1300.00	221.00	0.00	0.00	0.00	0.00	0.00	0.00	1300.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	\N	\N	\N	\N	9	1	1400	QAZ1E40	MS	\N	4	CAIXA	\N	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	Pedido 41404 - entregar pela manhã	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	33222111000100	Frigorífico Demonstração Norte Ltda	Frigorífico Norte	283456787	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	MS	50	79002000	6733211000	\N	NFe	DEMO	2026-12-17 07:00:00	\N	\N	\N	1404	\N	\N	0	\N
1501	A	1	3	<varia>	\N	E	1501	1	\N	Fazenda Boa Vista	2026-12-17 00:00:00	2026-12-17 00:00:00	48500.00	150260000001501	2026-12-17 09:00:00	\N	\N	DEMO	\N	FE	1500	1	\N	\N	\N	<varia>	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	DEMO	2026-12-17 08:00:00	\N	\N	\N	\N	\N	\N	0	\N
15801	D	1	1	<varia>	\N	S	5801	1	1	Supermercado Bom Preço Ltda	2026-12-17 00:00:00	2026-12-17 00:00:00	1250.00	\N	\N	\N	\N	\N	\N	A	15801	1	1	VENDA DE PRODUCAO DO ESTABELECIMENTO	5101	<varia>	2	1	\N	\N	\N	1	70001	11222333000262	1	283000007	\N	Av. Afonso Pena	1200	Centro	5002704	Campo Grande	MS	79002000	1058	BRASIL	6733211111	\N	0	1250.00	212.50	0.00	0.00	0.00	0.00	0.00	0.00	1250.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	\N	\N	\N	\N	9	1	1580	QAZ5F80	SP	\N	5	CAIXA	\N	125.000	131.000	\N	\N	\N	\N	\N	\N	\N	Pedido 15801 - formulário pré-impresso	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	11222333000181	Frigorífico Demonstração Ltda	Frigorífico Demo	\N	\N	SN	\N	\N	\N	\N	MS	50	79000000	\N	\N	NF	DEMO	2026-12-17 06:00:00	\N	\N	\N	5801	\N	\N	0	\N
15802	D	1	1	<varia>	\N	S	5802	1	2	Açougue Boi Gordo ME	2026-12-17 00:00:00	2026-12-17 00:00:00	864.00	\N	\N	\N	\N	\N	\N	A	15802	1	1	VENDA DE PRODUCAO DO ESTABELECIMENTO	5101	<varia>	2	1	\N	\N	\N	1	70002	11222333000343	1	283000014	\N	Rua 14 de Julho	55	Centro	5002704	Campo Grande	MS	79002000	1058	BRASIL	6733211222	\N	0	864.00	146.88	0.00	0.00	0.00	0.00	0.00	0.00	864.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	\N	\N	\N	\N	9	1	1580	QAZ5F80	SP	\N	5	CAIXA	\N	96.000	102.000	\N	\N	\N	\N	\N	\N	\N	Pedido 15802 - formulário pré-impresso	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	11222333000181	Frigorífico Demonstração Ltda	Frigorífico Demo	\N	\N	SN	\N	\N	\N	\N	MS	50	79000000	\N	\N	NF	DEMO	2026-12-17 06:00:00	\N	\N	\N	5802	\N	\N	0	\N
7501	A	1	2	<varia>	\N	S	3301	1	\N	José da Lavoura	2026-12-17 00:00:00	2026-12-17 00:00:00	900.00	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	<varia>	1	1	\N	\N	\N	\N	\N	12345678909	\N	\N	\N	Rua do Comércio	45	Centro	\N	Rio Verde	GO	75900000	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	900.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	Documento de conferência da demonstração.	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
7502	A	1	2	<varia>	\N	S	3302	1	\N	José da Lavoura	2026-12-17 00:00:00	2026-12-17 00:00:00	1800.00	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	<varia>	1	1	\N	\N	\N	\N	\N	12345678909	\N	\N	\N	Rua do Comércio	45	Centro	\N	Rio Verde	GO	75900000	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	1800.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	Documento de conferência da demonstração.	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
7503	A	1	2	<varia>	\N	S	3303	1	\N	José da Lavoura	2026-12-17 00:00:00	2026-12-17 00:00:00	2700.00	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	<varia>	1	1	\N	\N	\N	\N	\N	12345678909	\N	\N	\N	Rua do Comércio	45	Centro	\N	Rio Verde	GO	75900000	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	2700.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	Documento de conferência da demonstração.	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
8501	D	1	3	<varia>	\N	S	8501	1	13	Supermercado Exemplo Ltda	2026-12-17 00:00:00	2026-12-17 00:00:00	1900.00	\N	\N	\N	\N	\N	\N	A	8501	1	55	VENDA DE PRODUCAO DO ESTABELECIMENTO	5101	<varia>	2	1	\N	\N	\N	30	1301	11222333001315	1	281234566	\N	Av. Afonso Pena	3000	Centro	5002704	Campo Grande	MS	79002000	1058	BRASIL	6733841300	fiscal@supermercadoexemplo.com.br	0	1900.00	323.00	0.00	0.00	0.00	0.00	0.00	0.00	1900.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	\N	\N	\N	\N	9	1	1085	QAZ8E85	MS	\N	4	CAIXA	\N	100.000	106.000	L-8500	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	33222111000100	Frigorífico Demonstração Norte Ltda	Frigorífico Norte	283456787	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	MS	50	79002000	6733211000	\N	NFe	DEMO	2026-12-17 06:00:00	\N	\N	\N	8501	\N	\N	0	\N
8502	D	1	3	<varia>	\N	S	8502	1	13	Supermercado Exemplo Ltda	2026-12-17 00:00:00	2026-12-17 00:00:00	2000.00	\N	\N	\N	\N	\N	\N	A	8502	1	55	VENDA DE PRODUCAO DO ESTABELECIMENTO	5101	<varia>	2	1	\N	\N	\N	30	1301	11222333001315	1	281234566	\N	Av. Afonso Pena	3000	Centro	5002704	Campo Grande	MS	79002000	1058	BRASIL	6733841300	fiscal@supermercadoexemplo.com.br	0	2000.00	340.00	0.00	0.00	0.00	0.00	0.00	0.00	2000.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	\N	\N	\N	\N	9	1	1085	QAZ8E85	MS	\N	4	CAIXA	\N	100.000	106.000	L-8500	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	33222111000100	Frigorífico Demonstração Norte Ltda	Frigorífico Norte	283456787	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	MS	50	79002000	6733211000	\N	NFe	DEMO	2026-12-17 06:00:00	\N	\N	\N	8502	\N	\N	0	\N
8503	D	1	3	<varia>	\N	S	8503	1	13	Supermercado Exemplo Ltda	2026-12-17 00:00:00	2026-12-17 00:00:00	2100.00	\N	\N	\N	\N	\N	\N	A	8503	1	55	VENDA DE PRODUCAO DO ESTABELECIMENTO	5101	<varia>	2	1	\N	\N	\N	30	1301	11222333001315	1	281234566	\N	Av. Afonso Pena	3000	Centro	5002704	Campo Grande	MS	79002000	1058	BRASIL	6733841300	fiscal@supermercadoexemplo.com.br	0	2100.00	357.00	0.00	0.00	0.00	0.00	0.00	0.00	2100.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	\N	\N	\N	\N	9	1	1085	QAZ8E85	MS	\N	4	CAIXA	\N	100.000	106.000	L-8500	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	33222111000100	Frigorífico Demonstração Norte Ltda	Frigorífico Norte	283456787	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	MS	50	79002000	6733211000	\N	NFe	DEMO	2026-12-17 06:00:00	\N	\N	\N	8503	\N	\N	0	\N
8511	P	4	3	<varia>	\N	S	8511	1	13	Supermercado Exemplo Ltda	2026-12-17 00:00:00	2026-12-17 00:00:00	1900.00	\N	\N	\N	\N	\N	\N	A	8511	1	55	VENDA DE PRODUCAO DO ESTABELECIMENTO	5101	<varia>	2	1	\N	\N	\N	30	1301	11222333001315	1	281234566	\N	Av. Afonso Pena	3000	Centro	5002704	Campo Grande	MS	79002000	1058	BRASIL	6733841300	fiscal@supermercadoexemplo.com.br	0	1900.00	323.00	0.00	0.00	0.00	0.00	0.00	0.00	1900.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	\N	\N	\N	\N	9	1	1086	\N	\N	\N	4	CAIXA	\N	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	33222111000100	Frigorífico Demonstração Norte Ltda	Frigorífico Norte	283456787	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	MS	50	79002000	6733211000	\N	NFe	DEMO	2026-12-17 06:00:00	\N	\N	\N	8511	\N	\N	0	\N
8512	P	4	3	<varia>	\N	S	8512	1	13	Supermercado Exemplo Ltda	2026-12-17 00:00:00	2026-12-17 00:00:00	2000.00	\N	\N	\N	\N	\N	\N	A	8512	1	55	VENDA DE PRODUCAO DO ESTABELECIMENTO	5101	<varia>	2	1	\N	\N	\N	30	1301	11222333001315	1	281234566	\N	Av. Afonso Pena	3000	Centro	5002704	Campo Grande	MS	79002000	1058	BRASIL	6733841300	fiscal@supermercadoexemplo.com.br	0	2000.00	340.00	0.00	0.00	0.00	0.00	0.00	0.00	2000.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	\N	\N	\N	\N	9	1	1086	\N	\N	\N	4	CAIXA	\N	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	33222111000100	Frigorífico Demonstração Norte Ltda	Frigorífico Norte	283456787	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	MS	50	79002000	6733211000	\N	NFe	DEMO	2026-12-17 06:00:00	\N	\N	\N	8512	\N	\N	0	\N
8881	A	1	18	<varia>	\N	S	8881	1	13	Supermercado Exemplo Ltda	2026-12-17 00:00:00	2026-12-17 00:00:00	1350.00	\N	\N	\N	\N	\N	\N	A	8881	1	55	VENDA DE PRODUCAO DO ESTABELECIMENTO	5101	<varia>	2	1	\N	\N	\N	30	880013	11222333001315	1	281234566	\N	Av. Afonso Pena	3000	Centro	5002704	Campo Grande	MS	79002000	1058	BRASIL	6733841300	fiscal@supermercadoexemplo.com.br	0	1350.00	229.50	0.00	0.00	0.00	0.00	0.00	0.00	1350.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	\N	\N	\N	\N	9	1880	1880	RFR1A88	MS	\N	4	CAIXA	\N	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	33222111000100	Frigorífico Demonstração Rotas Ltda	Frigorífico Rotas	283456787	Av. Duque de Caxias	1800	\N	Centro	5002704	CAMPO GRANDE	MS	50	79002000	6733211800	\N	NFe	DEMO	2026-12-17 06:00:00	\N	\N	\N	8881	\N	\N	0	\N
8882	A	1	18	<varia>	\N	S	8882	1	1880	Açougue Central Ltda	2026-12-17 00:00:00	2026-12-17 00:00:00	1450.00	\N	\N	\N	\N	\N	\N	A	8882	1	55	VENDA DE PRODUCAO DO ESTABELECIMENTO	5101	<varia>	2	1	\N	\N	\N	30	\N	66777888000181	9	\N	\N	Rua 14 de Julho	250	Centro	5002704	Campo Grande	MS	79002000	1058	BRASIL	\N	\N	0	1450.00	246.50	0.00	0.00	0.00	0.00	0.00	0.00	1450.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	\N	\N	\N	\N	9	1880	1880	RFR1A88	MS	\N	4	CAIXA	\N	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	33222111000100	Frigorífico Demonstração Rotas Ltda	Frigorífico Rotas	283456787	Av. Duque de Caxias	1800	\N	Centro	5002704	CAMPO GRANDE	MS	50	79002000	6733211800	\N	NFe	DEMO	2026-12-17 06:00:00	\N	\N	\N	8882	\N	\N	0	\N
8883	A	1	18	<varia>	\N	S	8883	1	13	Supermercado Exemplo Ltda	2026-12-17 00:00:00	2026-12-17 00:00:00	1550.00	\N	\N	\N	\N	\N	\N	A	8883	1	55	VENDA DE PRODUCAO DO ESTABELECIMENTO	5101	<varia>	2	1	\N	\N	\N	30	880013	11222333001315	1	281234566	\N	Av. Afonso Pena	3000	Centro	5002704	Campo Grande	MS	79002000	1058	BRASIL	6733841300	fiscal@supermercadoexemplo.com.br	0	1550.00	263.50	0.00	0.00	0.00	0.00	0.00	0.00	1550.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	\N	\N	\N	\N	9	1880	1881	\N	\N	\N	4	CAIXA	\N	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	33222111000100	Frigorífico Demonstração Rotas Ltda	Frigorífico Rotas	283456787	Av. Duque de Caxias	1800	\N	Centro	5002704	CAMPO GRANDE	MS	50	79002000	6733211800	\N	NFe	DEMO	2026-12-17 06:00:00	\N	\N	\N	8883	\N	\N	0	\N
8961	D	1	3	<varia>	\N	S	8961	1	13	Supermercado Exemplo Ltda	2026-12-17 00:00:00	2026-12-17 00:00:00	1900.00	\N	\N	\N	\N	\N	\N	A	8961	1	55	VENDA DE PRODUCAO DO ESTABELECIMENTO	5101	<varia>	2	1	\N	\N	\N	30	880013	11222333001315	1	281234566	\N	Av. Afonso Pena	3000	Centro	5002704	Campo Grande	MS	79002000	1058	BRASIL	6733841300	fiscal@supermercadoexemplo.com.br	0	1900.00	323.00	0.00	0.00	0.00	0.00	0.00	0.00	1900.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	\N	\N	\N	\N	9	1	1165	QAZ1F65	MS	\N	4	CAIXA	\N	100.000	106.000	L-1165	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	33222111000100	Frigorífico Demonstração Norte Ltda	Frigorífico Norte	283456787	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	MS	50	79002000	6733211000	\N	NFe	DEMO	2026-12-17 06:00:00	\N	\N	\N	8961	\N	\N	0	\N
8962	D	1	3	<varia>	\N	S	8962	1	13	Supermercado Exemplo Ltda	2026-12-17 00:00:00	2026-12-17 00:00:00	2100.00	\N	\N	\N	\N	\N	\N	A	8962	1	55	VENDA DE PRODUCAO DO ESTABELECIMENTO	5101	<varia>	2	1	\N	\N	\N	30	880013	11222333001315	1	281234566	\N	Av. Afonso Pena	3000	Centro	5002704	Campo Grande	MS	79002000	1058	BRASIL	6733841300	fiscal@supermercadoexemplo.com.br	0	2100.00	357.00	0.00	0.00	0.00	0.00	0.00	0.00	2100.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	\N	\N	\N	\N	9	1	1165	QAZ1F65	MS	\N	4	CAIXA	\N	100.000	106.000	L-1165	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	33222111000100	Frigorífico Demonstração Norte Ltda	Frigorífico Norte	283456787	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	MS	50	79002000	6733211000	\N	NFe	DEMO	2026-12-17 06:00:00	\N	\N	\N	8962	\N	\N	0	\N
9001	P	1	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
9002	P	1	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
9003	A	1	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
9004	A	1	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
9005	A	1	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
9006	A	1	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
9007	D	1	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
9008	P	1	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
9009	P	2	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
9010	P	2	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
9011	G	1	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
9012	C	1	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
9013	A	1	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
9066	A	1	1	\N	\N	\N	9066	1	\N	Trading Porto de Santos S.A.	2026-12-12 00:00:00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
9181	A	1	3	<varia>	\N	S	9181	1	13	Supermercado Exemplo Ltda	2026-12-17 00:00:00	2026-12-17 00:00:00	2200.00	150260000009181	2026-12-17 07:10:00	\N	\N	DEMO	\N	A	9181	1	55	VENDA DE PRODUCAO DO ESTABELECIMENTO	5101	<varia>	2	1	\N	\N	\N	30	\N	11222333001315	1	281234566	\N	Av. Afonso Pena	3000	Centro	5002704	Campo Grande	MS	79002000	1058	BRASIL	6733841300	fiscal@supermercadoexemplo.com.br	0	2200.00	374.00	0.00	0.00	0.00	0.00	0.00	0.00	2200.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	\N	\N	\N	\N	9	1	1093	ABC1D23	MS	\N	4	CAIXA	\N	100.000	106.000	L-9300	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	33222111000100	Frigorífico Demonstração Norte Ltda	Frigorífico Norte	283456787	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	MS	50	79002000	6733211000	\N	NFe	DEMO	2026-12-17 06:00:00	\N	\N	\N	9181	\N	\N	0	\N
9182	A	1	3	<varia>	\N	S	9182	1	13	Supermercado Exemplo Ltda	2026-12-17 00:00:00	2026-12-17 00:00:00	2300.00	150260000009182	2026-12-17 07:10:00	\N	\N	DEMO	\N	A	9182	1	55	VENDA DE PRODUCAO DO ESTABELECIMENTO	5101	<varia>	2	1	\N	\N	\N	30	\N	11222333001315	1	281234566	\N	Av. Afonso Pena	3000	Centro	5002704	Campo Grande	MS	79002000	1058	BRASIL	6733841300	fiscal@supermercadoexemplo.com.br	0	2300.00	391.00	0.00	0.00	0.00	0.00	0.00	0.00	2300.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	\N	\N	\N	\N	9	1	1094	ABC1D23	MS	\N	4	CAIXA	\N	100.000	106.000	L-9400	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	33222111000100	Frigorífico Demonstração Norte Ltda	Frigorífico Norte	283456787	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	MS	50	79002000	6733211000	\N	NFe	DEMO	2026-12-17 06:00:00	\N	\N	\N	9182	\N	\N	0	\N
9183	A	1	3	<varia>	\N	S	9183	1	13	Supermercado Exemplo Ltda	2026-12-17 00:00:00	2026-12-17 00:00:00	2400.00	150260000009183	2026-12-17 07:10:00	\N	\N	DEMO	\N	A	9183	1	55	VENDA DE PRODUCAO DO ESTABELECIMENTO	5101	<varia>	2	1	\N	\N	\N	30	\N	11222333001315	1	281234566	\N	Av. Afonso Pena	3000	Centro	5002704	Campo Grande	MS	79002000	1058	BRASIL	6733841300	fiscal@supermercadoexemplo.com.br	0	2400.00	408.00	0.00	0.00	0.00	0.00	0.00	0.00	2400.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	\N	\N	\N	\N	9	1	1094	ABC1D23	MS	\N	4	CAIXA	\N	100.000	106.000	L-9400	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	33222111000100	Frigorífico Demonstração Norte Ltda	Frigorífico Norte	283456787	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	MS	50	79002000	6733211000	\N	NFe	DEMO	2026-12-17 06:00:00	\N	\N	\N	9183	\N	\N	0	\N
9191	A	1	3	<varia>	\N	S	9191	1	13	Supermercado Exemplo Ltda	2026-12-17 00:00:00	2026-12-17 00:00:00	2400.00	150260000009191	2026-12-17 07:00:00	\N	\N	DEMO	\N	A	9191	1	55	VENDA DE PRODUCAO DO ESTABELECIMENTO	5101	<varia>	2	1	\N	\N	\N	30	\N	11222333001315	1	281234566	\N	Av. Afonso Pena	3000	Centro	5002704	Campo Grande	MS	79002000	1058	BRASIL	6733841300	fiscal@supermercadoexemplo.com.br	0	2400.00	408.00	0.00	0.00	0.00	0.00	0.00	0.00	2400.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0.00	\N	\N	\N	\N	9	1	1091	QAZ9E91	MS	\N	4	CAIXA	\N	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	J	33222111000100	Frigorífico Demonstração Norte Ltda	Frigorífico Norte	283456787	Av. Duque de Caxias	1500	\N	Centro	5002704	CAMPO GRANDE	MS	50	79002000	6733211000	\N	NFe	DEMO	2026-12-17 06:00:00	\N	\N	\N	9191	\N	\N	0	\N
9301	D	1	3	\N	\N	S	301	1	\N	Supermercado Exemplo Ltda	2026-12-17 08:00:00	2026-12-17 08:00:00	4850.00	\N	\N	\N	\N	\N	\N	A	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	44555666000181	\N	283456787	\N	Rua 14 de Julho	2200	Centro	5002704	CAMPO GRANDE	MS	79002333	1058	BRASIL	6733840000	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	NFS	demo	2026-12-17 08:00:00	\N	\N	\N	\N	\N	\N	0	\N
9302	D	1	3	\N	\N	S	302	1	\N	Supermercado Exemplo Ltda	2026-12-17 08:10:00	2026-12-17 08:10:00	1290.50	\N	\N	\N	\N	\N	\N	A	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	44555666000181	\N	283456787	\N	Rua 14 de Julho	2200	Centro	5002704	CAMPO GRANDE	MS	79002333	1058	BRASIL	6733840000	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	NFS	demo	2026-12-17 08:10:00	\N	\N	\N	\N	\N	\N	0	\N
99101	G	1	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
993035	A	1	3	<varia>	\N	E	9035	1	\N	\N	2026-12-12 00:00:00	\N	830.40	\N	\N	\N	\N	\N	\N	FE	9335	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	DEMO	2026-12-12 09:00:00	\N	\N	\N	\N	\N	\N	0	\N
9951	A	1	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
9952	A	1	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N
99701	A	1	1	<varia>	\N	1	4801	1	\N	DISTRIBUIDORA PAULISTA DE CARNES LTDA	2026-12-16 00:00:00	\N	18420.00	1502600004801	2026-12-16 10:00:00	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	18420.00	2210.40	\N	\N	\N	\N	\N	\N	18420.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	4801	\N	\N	0	\N
99702	A	1	1	<varia>	\N	1	4802	1	\N	MERCADO CUIABANO DE CARNES LTDA	2026-12-16 00:00:00	\N	9875.40	1502600004802	2026-12-16 10:00:00	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	9875.40	1185.05	\N	\N	\N	\N	\N	\N	9875.40	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	4802	\N	\N	0	\N
99703	A	1	1	<varia>	\N	1	4803	1	\N	DISTRIBUIDORA PAULISTA DE CARNES LTDA	2026-12-16 00:00:00	\N	12330.00	1502600004803	2026-12-16 10:00:00	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	12330.00	1479.60	\N	\N	\N	\N	\N	\N	12330.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	4803	\N	\N	0	\N
9971	A	1	3	<varia>	\N	E	3971	1	\N	Supermercado Exemplo Ltda	2026-12-17 00:00:00	2026-12-17 00:00:00	436.50	150260000039711	2026-12-17 09:00:00	\N	\N	\N	\N	D	9971	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	NFe	DEMO	2026-12-17 08:00:00	\N	\N	\N	\N	\N	\N	0	\N
99711	A	1	1	<varia>	\N	1	4811	1	\N	DISTRIBUIDORA PAULISTA DE CARNES LTDA	2026-12-17 00:00:00	\N	16450.00	1502600004811	2026-12-17 10:00:00	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	16450.00	1974.00	\N	\N	\N	\N	\N	\N	16450.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	4811	\N	\N	0	\N
99712	A	1	1	<varia>	\N	1	4812	1	\N	MERCADO CUIABANO DE CARNES LTDA	2026-12-17 00:00:00	\N	7220.50	1502600004812	2026-12-17 10:00:00	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	7220.50	866.46	\N	\N	\N	\N	\N	\N	7220.50	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	4812	\N	\N	0	\N
99713	A	1	1	<varia>	\N	1	4813	1	\N	DISTRIBUIDORA PAULISTA DE CARNES LTDA	2026-12-17 00:00:00	\N	11380.00	1502600004813	2026-12-17 10:00:00	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1058	BRASIL	\N	\N	0	11380.00	1365.60	\N	\N	\N	\N	\N	\N	11380.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	4813	\N	\N	0	\N
\.

-- Data for Name: nota_fiscal_autoriza_xml; Type: TABLE DATA; Schema: korva_nfe; Owner: korva_owner
COPY korva_nfe.nota_fiscal_autoriza_xml (id_nota_fiscal_autoriza_xml, id_nota_fiscal, documento) FROM stdin;
\.

-- Data for Name: nota_fiscal_cancelamento; Type: TABLE DATA; Schema: korva_nfe; Owner: korva_owner
COPY korva_nfe.nota_fiscal_cancelamento (id_nota_fiscal_cancelamento, id_nota_fiscal, reimprime_nota, justificativa, data_cancelamento, motivo_cancelamento, id_recepcao_fisica, sequencia_pedido_destino, usuario, data_registro) FROM stdin;
\.

-- Data for Name: nota_fiscal_devolucao; Type: TABLE DATA; Schema: korva_nfe; Owner: korva_owner
COPY korva_nfe.nota_fiscal_devolucao (id_nota_fiscal_devolucao, id_nota_fiscal, modelo, chave_acesso, origem, especie, uf, codigo_uf, data_emissao, cnpj, cpf, inscricao_estadual, serie, numero, numero_ecf, numero_coo, situacao) FROM stdin;
\.

-- Data for Name: nota_fiscal_duplicata; Type: TABLE DATA; Schema: korva_nfe; Owner: korva_owner
COPY korva_nfe.nota_fiscal_duplicata (id_nota_fiscal_duplicata, id_nota_fiscal, numero, data_vencimento, valor) FROM stdin;
\.

-- Data for Name: nota_fiscal_produtor; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_recebimento_gado, numero_nota, id_ordem_compra_gado, id_entidade, data_emissao, especie, serie, numero_nota_fiscal_produtor, valor_total, chave_acesso) FROM stdin;
116501	116501	4521	\N	\N	\N	\N	\N	\N	\N	\N
\.

-- Data for Name: nota_fiscal_referencia; Type: TABLE DATA; Schema: korva_nfe; Owner: korva_owner
COPY korva_nfe.nota_fiscal_referencia (id_nota_fiscal_referencia, id_nota_fiscal, tipo, chave_acesso, situacao, codigo_uf, data_emissao, cnpj, cpf, inscricao_estadual, modelo, serie, numero) FROM stdin;
\.

-- Data for Name: nota_saida; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, sequencial_pedido, sq_pedido_remessa_conta_ordem, sequencial_romaneio, origem, situacao, numero_nota, serie, especie, codigo_modelo_documento, codigo_cliente, sequencial_transportadora, data_emissao, data_saida, nota_saida, sequencial_categoria_pedido, sequencial_condicao_pagamento, sequencial_pedido_faturado, total_produtos, valor_total, peso_liquido, peso_bruto, id_distribuicao_marchant, codigo_fornecedor, observacoes, desconto, frete, despesas_acessorias, observacoes_livros_fiscais, observacoes_corpo, observacoes_adicionais, quantidade_volumes, especie_volumes, marca, prorrogacao_vencimento, desconto_valor, valor_icms_frete, tipo_frete, sequencial_lancamento, selo_fiscal, aliquota_frete, selo_fiscal_numero, selo_fiscal_digito, selo_fiscal_serie, uf, id_propriedade_rural, placa_veiculo, valor_ipi, codigo_atividade_servico) FROM stdin;
115601	115601	56	115601	\N	1156	A	I	5601	1	NFE	55	13	1156	2026-12-17 00:00:00	2026-12-17 00:00:00	5601	30	\N	\N	2945.00	2945.00	50.000	51.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	5	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
115602	115602	56	115602	\N	1156	A	I	5602	1	NFE	55	13	1156	2026-12-17 00:00:00	2026-12-17 00:00:00	5602	30	\N	\N	5890.00	5890.00	100.000	102.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	10	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
115603	115603	56	115603	\N	1156	A	I	5603	1	NFE	55	13	1156	2026-12-17 00:00:00	2026-12-17 00:00:00	5603	30	\N	\N	9662.00	9662.00	170.000	174.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	15	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
115611	115611	56	115611	\N	1157	A	I	5611	1	NFE	55	13	1156	2026-12-17 00:00:00	2026-12-17 00:00:00	5611	30	\N	\N	2945.00	2945.00	50.000	51.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	5	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
115612	115612	56	115612	\N	1157	A	I	5612	1	NFE	55	13	1156	2026-12-17 00:00:00	2026-12-17 00:00:00	5612	30	\N	\N	2945.00	2945.00	50.000	51.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	5	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
115801	115801	58	115801	\N	1158	A	I	5801	1	NFE	55	11581	1	2026-12-17 00:00:00	2026-12-17 00:00:00	5801	30	\N	\N	1200.00	1200.00	40.000	41.500	\N	\N	\N	\N	\N	\N	\N	\N	\N	4	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
115802	115802	58	115802	\N	1158	A	I	5802	1	NFE	55	11582	1	2026-12-17 00:00:00	2026-12-17 00:00:00	5802	30	\N	\N	2712.00	2712.00	140.000	145.400	\N	\N	\N	\N	\N	\N	\N	\N	\N	20	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
115901	\N	59	115901	\N	1159	A	I	901	1	NFE	55	13	1	2026-12-17 00:00:00	2026-12-17 00:00:00	901	30	\N	\N	1000.00	1000.00	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	4	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
115902	\N	59	115902	\N	1159	A	I	902	1	NFE	55	13	1	2026-12-17 00:00:00	2026-12-17 00:00:00	902	30	\N	\N	1000.00	1000.00	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	4	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
116001	116001	60	116001	\N	1160	A	I	6001	1	NFE	55	11601	1160	2026-12-17 00:00:00	2026-12-17 00:00:00	6001	30	\N	\N	1000.00	1000.00	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
116002	116002	60	116002	\N	1160	A	I	6002	1	NFE	55	11601	1160	2026-12-17 00:00:00	2026-12-17 00:00:00	6002	30	\N	\N	2000.00	2000.00	200.000	212.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	2	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
116003	116003	60	116003	\N	1160	A	I	6003	1	NFE	55	11602	1160	2026-12-17 00:00:00	2026-12-17 00:00:00	6003	30	\N	\N	3000.00	3000.00	300.000	318.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	3	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
1201	1201	3	1201	\N	1200	A	G	1201	1	NFE	55	13	\N	2026-12-17 00:00:00	2026-12-17 00:00:00	1201	30	\N	\N	1050.00	1050.00	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	4	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
1202	1202	3	1202	\N	1200	A	G	1202	1	NFE	55	13	\N	2026-12-17 00:00:00	2026-12-17 00:00:00	1202	30	\N	\N	1150.00	1150.00	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	4	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
1401	1401	3	1401	\N	1400	A	G	1401	1	NFE	55	13	1	2026-12-17 00:00:00	2026-12-17 00:00:00	1401	30	\N	\N	1000.00	1000.00	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	Pedido 41401 - entregar pela manhã	\N	4	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
1402	1402	3	1402	\N	1400	A	G	1402	1	NFE	55	13	1	2026-12-17 00:00:00	2026-12-17 00:00:00	1402	30	\N	\N	1100.00	1100.00	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	Pedido 41402 - entregar pela manhã	\N	4	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
1403	1403	3	1403	\N	1400	A	G	1403	1	NFE	55	13	1	2026-12-17 00:00:00	2026-12-17 00:00:00	1403	30	\N	\N	1200.00	1200.00	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	Pedido 41403 - entregar pela manhã	\N	4	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
1404	1404	3	1404	\N	1400	A	G	1404	1	NFE	55	13	1	2026-12-17 00:00:00	2026-12-17 00:00:00	1404	30	\N	\N	1300.00	1300.00	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	Pedido 41404 - entregar pela manhã	\N	4	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
15801	15801	1	15801	\N	1580	A	G	5801	1	NF	1	1	1	2026-12-17 00:00:00	2026-12-17 00:00:00	5801	1	\N	\N	1250.00	1250.00	125.000	131.000	\N	\N	\N	\N	\N	\N	\N	Pedido 15801 - formulário pré-impresso	\N	5	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
15802	15802	1	15802	\N	1580	A	G	5802	1	NF	1	2	1	2026-12-17 00:00:00	2026-12-17 00:00:00	5802	1	\N	\N	864.00	864.00	96.000	102.000	\N	\N	\N	\N	\N	\N	\N	Pedido 15802 - formulário pré-impresso	\N	5	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
17311	\N	1	17311	\N	1731	A	G	731	1	NF	\N	1	1	2026-12-17 00:00:00	2026-12-17 00:00:00	731	1	\N	\N	7862.50	7862.50	425.000	450.500	\N	\N	\N	\N	\N	\N	\N	PRODUTO CONGELADO\r\nMANTER A -18 GRAUS\r\nNAO EMPILHAR MAIS DE 8 CAIXAS	\N	17	CAIXAS	PV	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
17312	\N	1	17312	\N	1731	A	G	732	1	NF	\N	14	1	2026-12-17 00:00:00	2026-12-17 00:00:00	732	1	\N	\N	1387.50	1387.50	75.000	79.500	\N	\N	\N	\N	\N	\N	\N	\N	\N	3	CAIXAS	PV	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
17321	\N	1	17321	\N	1732	A	G	741	1	NF	\N	1	1	2026-12-17 00:00:00	2026-12-17 00:00:00	741	1	\N	\N	5087.50	5087.50	275.000	291.500	\N	\N	\N	\N	\N	\N	\N	\N	\N	11	CAIXAS	PV	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
17331	\N	1	17331	\N	1733	A	G	751	1	NF	\N	1	1	2026-12-17 00:00:00	2026-12-17 00:00:00	751	1	\N	\N	9712.50	9712.50	525.000	556.500	\N	\N	\N	\N	\N	\N	\N	\N	\N	21	CAIXAS	PV	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
5942	\N	\N	5942	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
7201	\N	1	7201	\N	1072	A	G	701	1	NF	\N	1	1	2026-12-17 00:00:00	2026-12-17 00:00:00	701	1	\N	\N	6937.50	6937.50	375.000	397.500	\N	\N	Carga paletizada	\N	\N	\N	\N	\N	\N	15	CAIXAS	ZL	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
7202	\N	1	7202	\N	1072	A	G	702	1	NF	\N	14	1	2026-12-17 00:00:00	2026-12-17 00:00:00	702	1	\N	\N	1387.50	1387.50	75.000	79.500	\N	\N	\N	\N	\N	\N	\N	\N	\N	3	CAIXAS	ZL	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
7501	7501	2	7501	\N	1075	A	I	3301	1	NFE	55	21	2	2026-12-17 00:00:00	2026-12-17 00:00:00	3301	1	\N	\N	900.00	900.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N
7502	7502	2	7502	\N	1075	A	I	3302	1	NFE	55	21	2	2026-12-17 00:00:00	2026-12-17 00:00:00	3302	1	\N	\N	1800.00	1800.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N
7503	7503	2	7503	\N	1075	A	C	3303	1	NFE	55	21	2	2026-12-17 00:00:00	2026-12-17 00:00:00	3303	1	\N	\N	2700.00	2700.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N
7601	\N	6	7601	\N	1076	A	G	601	1	NF	\N	3	2	2026-12-17 00:00:00	2026-12-17 00:00:00	601	1	\N	\N	7400.00	7400.00	400.000	424.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	16	CAIXAS	ZL	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
7701	\N	7	7701	\N	1110	A	G	4401	1	NF	\N	21	2	2026-12-17 00:00:00	2026-12-17 10:00:00	4401	1	\N	\N	1350.00	1350.00	60.000	62.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	12	CAIXAS	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	7101	\N	\N	\N
7702	\N	7	7702	\N	1110	A	G	4402	1	NF	\N	21	2	2026-12-17 00:00:00	2026-12-17 10:00:00	4402	1	\N	\N	1350.00	1350.00	60.000	62.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	12	CAIXAS	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8501	8501	3	8501	\N	1085	A	G	8501	1	NFE	55	13	1	2026-12-17 00:00:00	2026-12-17 00:00:00	8501	30	\N	\N	1900.00	1900.00	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	4	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8502	8502	3	8502	\N	1085	A	G	8502	1	NFE	55	13	1	2026-12-17 00:00:00	2026-12-17 00:00:00	8502	30	\N	\N	2000.00	2000.00	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	4	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8503	8503	3	8503	\N	1085	A	G	8503	1	NFE	55	13	1	2026-12-17 00:00:00	2026-12-17 00:00:00	8503	30	\N	\N	2100.00	2100.00	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	4	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8511	8511	3	8504	\N	1086	A	G	8511	1	NFE	55	13	1	2026-12-17 00:00:00	2026-12-17 00:00:00	8511	30	\N	\N	1900.00	1900.00	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	4	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8512	8512	3	8505	\N	1086	A	G	8512	1	NFE	55	13	1	2026-12-17 00:00:00	2026-12-17 00:00:00	8512	30	\N	\N	2000.00	2000.00	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	4	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8881	8881	18	8881	\N	1880	A	I	8881	1	NFE	55	13	1880	2026-12-17 00:00:00	2026-12-17 00:00:00	8881	30	\N	\N	1350.00	1350.00	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	4	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8882	8882	18	8882	\N	1880	A	I	8882	1	NFE	55	1880	1880	2026-12-17 00:00:00	2026-12-17 00:00:00	8882	30	\N	\N	1450.00	1450.00	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	4	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8883	8883	18	8883	\N	1881	A	I	8883	1	NFE	55	13	1880	2026-12-17 00:00:00	2026-12-17 00:00:00	8883	30	\N	\N	1550.00	1550.00	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	4	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8961	8961	3	8961	\N	1165	A	I	8961	1	NFE	55	13	1	2026-12-17 00:00:00	2026-12-17 00:00:00	8961	30	\N	\N	1900.00	1900.00	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	4	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
8962	8962	3	8962	\N	1165	A	I	8962	1	NFE	55	13	1	2026-12-17 00:00:00	2026-12-17 00:00:00	8962	30	\N	\N	2100.00	2100.00	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	4	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9001	9001	1	5013	\N	1008	A	I	1001	1	NFE	55	2	\N	2026-12-17 00:00:00	2026-12-17 00:00:00	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9002	9002	1	5014	\N	1008	A	G	1002	1	NFE	55	3	\N	2026-12-17 00:00:00	2026-12-17 00:00:00	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9003	9003	1	5015	\N	1009	A	I	1003	1	NFE	55	4	\N	2026-12-17 00:00:00	2026-12-17 00:00:00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9004	9004	1	5016	\N	1009	A	I	1004	1	NFE	55	1	\N	2026-12-17 00:00:00	2026-12-17 00:00:00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9005	9005	1	5022	\N	1030	A	I	1005	1	NFE	55	3	\N	2026-12-17 00:00:00	2026-12-17 00:00:00	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9006	9006	1	5023	\N	1030	A	I	1006	1	NFE	55	3	\N	2026-12-17 00:00:00	2026-12-17 00:00:00	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9007	9007	1	5024	\N	1030	A	G	1007	1	NFE	55	3	\N	2026-12-17 00:00:00	2026-12-17 00:00:00	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9008	9008	1	5025	\N	1030	A	G	1008	1	NFE	55	3	\N	2026-12-17 00:00:00	2026-12-17 00:00:00	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9009	9009	1	5026	\N	1030	A	G	1009	1	NFE	55	3	\N	2026-12-17 00:00:00	2026-12-17 00:00:00	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9010	9010	1	5027	\N	1030	A	G	1010	1	NFE	55	3	\N	2026-12-14 00:00:00	2026-12-14 00:00:00	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9011	9011	1	5028	\N	1030	A	G	1011	1	NFE	55	3	\N	2026-12-17 00:00:00	2026-12-17 00:00:00	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9012	9012	1	5029	\N	1030	A	G	1012	1	NFE	55	3	\N	2026-12-17 00:00:00	2026-12-17 00:00:00	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9013	9013	1	5030	\N	1040	A	I	1013	1	NFE	55	4	\N	2026-12-16 00:00:00	2026-12-16 00:00:00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9066	9066	1	\N	\N	\N	M	N	9066	1	NFE	\N	3	\N	2026-12-12 00:00:00	\N	9066	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
91341	\N	3	91341	\N	\N	\N	\N	\N	\N	\N	\N	91341	\N	\N	\N	7341	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
91342	\N	3	91342	\N	\N	\N	\N	\N	\N	\N	\N	91342	\N	\N	\N	7342	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9181	9181	3	9181	\N	1093	A	I	9181	1	NFE	55	13	1	2026-12-17 00:00:00	2026-12-17 00:00:00	9181	30	\N	\N	2200.00	2200.00	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	4	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9182	9182	3	9182	\N	1094	A	I	9182	1	NFE	55	13	1	2026-12-17 00:00:00	2026-12-17 00:00:00	9182	30	\N	\N	2300.00	2300.00	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	4	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9183	9183	3	9183	\N	1094	A	I	9183	1	NFE	55	13	1	2026-12-17 00:00:00	2026-12-17 00:00:00	9183	30	\N	\N	2400.00	2400.00	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	4	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9191	9191	3	9191	\N	1091	A	G	9191	1	NFE	55	13	1	2026-12-17 00:00:00	2026-12-17 00:00:00	9191	30	\N	\N	2400.00	2400.00	100.000	106.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	4	CAIXA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9301	9301	3	\N	\N	\N	\N	\N	301	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	Abate de 190 bovinos para terceiros	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0501
9302	9302	3	\N	\N	\N	\N	\N	302	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	Desossa de 43 carcaças	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0501
957141	\N	4	5714	\N	\N	P	A	8801	1	NF	\N	3	\N	2026-12-17 00:00:00	2026-12-17 00:00:00	\N	\N	\N	\N	\N	550.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
957142	\N	4	5714	\N	\N	P	A	8802	1	NF	\N	3	\N	2026-12-17 00:00:00	2026-12-17 00:00:00	\N	\N	\N	\N	\N	550.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
97501	\N	1	97501	\N	97501	F	G	\N	1	NF	\N	4	1	2026-12-11 00:00:00	2026-12-11 00:00:00	7501	1	\N	\N	4850.00	4995.50	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	QAB4E21	\N	\N
97502	\N	1	97502	\N	97501	F	G	\N	1	NF	\N	4	1	2026-12-11 00:00:00	2026-12-11 00:00:00	7502	1	\N	\N	1200.00	1200.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	QAB4E21	\N	\N
97503	\N	1	97503	\N	97501	F	G	\N	1	NF	\N	4	1	2026-12-11 00:00:00	2026-12-11 00:00:00	7503	1	\N	\N	2600.00	2600.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	QAB4E21	\N	\N
97504	\N	1	97504	\N	97501	F	G	\N	1	NF	\N	4	1	2026-12-11 00:00:00	2026-12-11 00:00:00	7504	1	\N	\N	1900.00	1900.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	QAB4E21	\N	\N
97505	\N	1	97505	\N	97501	F	G	\N	1	NF	\N	4	1	2026-12-11 00:00:00	2026-12-11 00:00:00	7505	97501	\N	\N	300.00	300.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	QAB4E21	\N	\N
97601	\N	1	97601	\N	97601	F	G	\N	1	NF	\N	97601	1	2026-12-12 00:00:00	2026-12-12 00:00:00	7601	1	\N	\N	3960.00	3960.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	RBV2C31	\N	\N
97602	\N	1	97602	\N	97601	F	G	\N	1	NF	\N	97601	1	2026-12-12 00:00:00	2026-12-12 00:00:00	7602	1	\N	\N	2700.00	2700.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	RBV2C31	\N	\N
97607	\N	1	97607	\N	97601	F	G	\N	1	NF	\N	97601	1	2026-12-12 00:00:00	2026-12-12 00:00:00	7607	1	\N	\N	2400.00	2400.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	RBV2C31	\N	\N
97801	\N	7	\N	\N	\N	A	I	4781	1	NF	\N	9870	\N	2026-12-09 00:00:00	2026-12-09 00:00:00	4781	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	40	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
97802	\N	7	\N	\N	\N	A	I	4782	1	NF	\N	9870	\N	2026-12-09 00:00:00	2026-12-09 00:00:00	4782	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	25	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
97803	\N	7	\N	\N	\N	A	I	4783	1	NF	\N	9870	\N	2026-12-09 00:00:00	2026-12-09 00:00:00	4783	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	40	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
97804	\N	1	\N	\N	\N	A	I	4784	1	NF	\N	9871	\N	2026-12-09 00:00:00	2026-12-09 00:00:00	4784	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	40	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
97805	\N	1	\N	\N	\N	A	I	4785	1	NF	\N	9871	\N	2026-12-09 00:00:00	2026-12-09 00:00:00	4785	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	25	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
97806	\N	1	\N	\N	\N	A	I	4786	1	NF	\N	9871	\N	2026-12-09 00:00:00	2026-12-09 00:00:00	4786	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	25	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
97807	\N	7	\N	\N	\N	A	I	4787	1	NF	\N	9870	\N	2026-12-09 00:00:00	2026-12-09 00:00:00	4787	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	40	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
97901	\N	1	\N	\N	\N	A	I	4791	1	NF	\N	9870	\N	2026-12-11 00:00:00	2026-12-11 00:00:00	4791	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	MERCADORIA TRANSPORTADA SOB REFRIGERACAO ENTRE 0 E 4 GRAUS. LOTES 4471 A 4476.	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
97902	\N	6	\N	\N	\N	A	I	4792	1	NF	\N	9870	\N	2026-12-11 00:00:00	2026-12-11 00:00:00	4792	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
97903	\N	1	\N	\N	\N	A	I	4793	1	NF	\N	9870	\N	2026-12-11 00:00:00	2026-12-11 00:00:00	4793	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
97904	\N	1	97904	\N	\N	A	I	4794	1	NF	\N	9870	\N	2026-12-11 00:00:00	2026-12-11 00:00:00	4794	979	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
97905	\N	1	97905	\N	\N	A	I	4795	1	NF	\N	9870	\N	2026-12-11 00:00:00	2026-12-11 00:00:00	4795	979	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
97999	\N	1	\N	\N	\N	A	I	7120	6	NF	\N	9870	\N	2026-11-17 00:00:00	2026-11-17 00:00:00	7120	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9860	\N	7	\N	\N	\N	A	I	4390	1	NF	\N	21	\N	2026-12-12 00:00:00	2026-12-12 00:00:00	4390	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98701	\N	4	\N	\N	\N	A	I	4701	1	NF	\N	9870	\N	2026-12-11 00:00:00	2026-12-11 00:00:00	4701	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98702	\N	4	\N	\N	\N	A	I	4702	1	NF	\N	9870	\N	2026-12-11 00:00:00	2026-12-11 00:00:00	4702	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98703	\N	5	\N	\N	\N	A	I	4703	1	NF	\N	9870	\N	2026-12-11 00:00:00	2026-12-11 00:00:00	4703	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98704	\N	7	\N	\N	\N	A	I	4704	1	NF	\N	9871	\N	2026-12-11 00:00:00	2026-12-11 00:00:00	4704	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98705	\N	4	\N	\N	\N	A	I	4705	1	NF	\N	9870	\N	2026-12-11 00:00:00	2026-12-11 00:00:00	4705	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98706	\N	1	\N	\N	\N	A	I	4706	1	NF	\N	9871	\N	2026-12-11 00:00:00	2026-12-11 00:00:00	4706	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98707	\N	1	\N	\N	\N	A	I	4707	1	NF	\N	9871	\N	2026-12-11 00:00:00	2026-12-11 00:00:00	4707	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98708	\N	1	\N	\N	\N	A	I	4708	1	NF	\N	9871	\N	2026-12-11 00:00:00	2026-12-11 00:00:00	4708	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98709	\N	1	\N	\N	\N	A	I	4709	1	NF	\N	9871	\N	2026-12-11 00:00:00	2026-12-11 00:00:00	4709	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98710	\N	1	\N	\N	\N	A	I	4710	1	NF	\N	9871	\N	2026-12-11 00:00:00	2026-12-11 00:00:00	4710	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98711	\N	1	\N	\N	\N	A	I	4711	1	NF	\N	9871	\N	2026-12-11 00:00:00	2026-12-11 00:00:00	4711	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98712	\N	1	\N	\N	\N	A	I	4712	1	NF	\N	9871	\N	2026-12-11 00:00:00	2026-12-11 00:00:00	4712	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98713	\N	2	\N	\N	\N	A	I	4713	1	NF	\N	9870	\N	2026-12-11 00:00:00	2026-12-11 00:00:00	4713	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98714	\N	2	\N	\N	\N	A	I	4714	1	NF	\N	9870	\N	2026-12-11 00:00:00	2026-12-11 00:00:00	4714	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98715	\N	2	\N	\N	\N	A	I	4715	1	NF	\N	9870	\N	2026-12-11 00:00:00	2026-12-11 00:00:00	4715	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98716	\N	2	\N	\N	\N	A	I	4716	1	NF	\N	9870	\N	2026-12-11 00:00:00	2026-12-11 00:00:00	4716	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98717	\N	2	\N	\N	\N	A	I	4717	1	NF	\N	9870	\N	2026-12-11 00:00:00	2026-12-11 00:00:00	4717	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98718	\N	2	\N	\N	\N	A	I	4718	1	NF	\N	9870	\N	2026-12-11 00:00:00	2026-12-11 00:00:00	4718	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98719	\N	2	\N	\N	\N	A	I	4719	1	NF	\N	9870	\N	2026-12-11 00:00:00	2026-12-11 00:00:00	4719	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98720	\N	3	\N	\N	\N	A	I	4720	1	NF	\N	9870	\N	2026-12-11 00:00:00	2026-12-11 00:00:00	4720	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9890	\N	7	\N	\N	\N	A	I	4395	1	NF	\N	3	\N	2026-12-11 00:00:00	2026-12-11 00:00:00	4395	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	20	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9891	\N	7	\N	\N	\N	A	I	4396	1	NF	\N	1	\N	2026-12-13 00:00:00	2026-12-13 00:00:00	4396	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	18	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9892	\N	\N	\N
9892	\N	7	\N	\N	\N	A	I	4398	1	NF	\N	1	\N	2026-12-14 00:00:00	2026-12-14 00:00:00	4398	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	6	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99001	\N	1	\N	\N	\N	M	G	\N	1	NF	\N	1	1	2026-12-17 00:00:00	2026-12-17 00:00:00	0	1	\N	\N	3420.60	3420.60	176.200	182.500	\N	\N	\N	\N	0.00	0.00	\N	VENDA DE SUBPRODUTOS DO ABATE. MERCADORIA ENTREGUE NA PLATAFORMA DO CLIENTE.	PEDIDO DO CLIENTE 5521	3	CAIXAS	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	\N	ABC1D23	\N	\N
99002	\N	1	\N	\N	\N	M	G	\N	1	NF	\N	3	\N	2026-12-17 00:00:00	2026-12-17 00:00:00	0	1	\N	\N	8760.00	8760.00	400.000	420.000	\N	\N	\N	\N	0.00	0.00	\N	\N	\N	16	CAIXAS	\N	\N	\N	\N	F	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99003	\N	1	\N	\N	\N	M	G	\N	1	NF	\N	1	1	2026-12-17 00:00:00	2026-12-17 00:00:00	0	1	\N	\N	2190.00	2310.00	100.000	102.400	\N	\N	\N	\N	120.00	0.00	\N	CARGA RESFRIADA A 0 GRAUS. ENTREGA AGENDADA NA CAMARA 2.	PEDIDO DO CLIENTE 5530	4	CAIXAS	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	\N	ABC1D23	\N	\N
99011	\N	4	\N	\N	\N	M	G	\N	1	NF	\N	3	1	2026-12-17 00:00:00	2026-12-17 00:00:00	301	1	\N	\N	2737.50	2857.50	125.000	128.000	\N	\N	\N	\N	120.00	0.00	\N	CARGA RESFRIADA A 0 GRAUS. ENTREGA AGENDADA NA CAMARA 2 DO CENTRO DE DISTRIBUICAO.	PEDIDO DO CLIENTE 5540. CONFERIR LACRES NA DESCARGA.	5	CAIXAS	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	\N	ABC1D23	\N	\N
99012	\N	5	\N	\N	\N	M	G	\N	1	NF	\N	9901	1	2026-12-17 00:00:00	2026-12-17 00:00:00	401	1	\N	\N	1642.50	1642.50	75.000	77.000	\N	\N	\N	\N	0.00	0.00	\N	EXPORTACAO DIRETA. MERCADORIA DESTINADA AO EXTERIOR.	\N	3	CAIXAS	\N	\N	\N	\N	F	\N	\N	\N	\N	\N	\N	\N	\N	ABC1D23	\N	\N
99013	\N	1	\N	\N	\N	M	G	\N	1	NF	\N	3	\N	2026-12-17 00:00:00	2026-12-17 00:00:00	501	1	\N	\N	1284567.89	1284567.89	58650.000	58700.000	\N	\N	\N	\N	0.00	0.00	\N	\N	CONTRATO ANUAL DE FORNECIMENTO 2026/14	2346	CAIXAS	\N	\N	\N	\N	F	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99014	\N	1	\N	\N	\N	M	G	\N	1	NF	\N	3	1	2026-12-17 00:00:00	2026-12-17 00:00:00	502	1	\N	\N	6022.50	6142.50	275.000	280.000	\N	\N	\N	\N	120.00	0.00	\N	VENDA PARCELADA EM ONZE VEZES.	\N	11	CAIXAS	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	\N	ABC1D23	\N	\N
99015	\N	1	\N	\N	\N	M	G	\N	1	NF	\N	3	1	2026-12-17 00:00:00	2026-12-17 00:00:00	503	1	\N	\N	18615.00	18615.00	850.000	860.000	\N	\N	\N	\N	0.00	0.00	\N	CARGA RESFRIADA. TRINTA E QUATRO CORTES EM DUAS FOLHAS.	PEDIDO DO CLIENTE 5561	34	CAIXAS	\N	\N	\N	\N	F	\N	\N	\N	\N	\N	\N	\N	\N	ABC1D23	\N	\N
99016	\N	1	\N	\N	\N	M	G	\N	1	NF	\N	3	\N	2026-12-17 00:00:00	2026-12-17 00:00:00	504	1	\N	\N	16425.00	16425.00	\N	\N	\N	\N	\N	\N	0.00	0.00	\N	MERCADORIA ENTREGUE NA LOJA 4. CONFERIR LACRES E TEMPERATURA NA DESCARGA. PEDIDO DO CLIENTE 5570.	\N	\N	\N	\N	\N	\N	\N	F	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99017	\N	1	\N	\N	\N	M	G	\N	1	NF	\N	3	\N	2026-12-17 00:00:00	2026-12-17 00:00:00	505	1	\N	\N	7117.50	6761.62	\N	\N	\N	\N	\N	\N	0.00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	F	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99021	\N	3	\N	\N	\N	M	G	\N	1	NF	\N	3	1	2026-12-17 00:00:00	2026-12-17 00:00:00	601	1	\N	\N	6570.00	8320.00	300.000	310.000	\N	\N	\N	\N	0.00	0.00	\N	CARGA RESFRIADA. SERVICOS DE CAMARA E TRANSPORTE NO MESMO DOCUMENTO.	CONTRATO DE SERVICOS 2026/07	12	CAIXAS	\N	\N	\N	\N	F	\N	\N	\N	\N	\N	\N	\N	\N	ABC1D23	\N	\N
99022	\N	1	\N	\N	\N	M	G	\N	1	NF	\N	3	1	2026-12-17 00:00:00	2026-12-17 00:00:00	602	1	\N	\N	5475.00	5595.00	250.000	255.000	\N	\N	\N	\N	120.00	0.00	\N	ENTREGA NA CAMARA 2 DO CENTRO DE DISTRIBUICAO.	PEDIDO DO CLIENTE 5590	10	CAIXAS	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	\N	ABC1D23	\N	\N
99023	\N	1	\N	\N	\N	M	G	\N	1	NF	\N	3	1	2026-12-17 00:00:00	2026-12-17 00:00:00	603	1	\N	\N	5475.00	5475.00	250.000	255.000	\N	\N	\N	\N	0.00	0.00	\N	ENTREGA NA CAMARA 2 DO CENTRO DE DISTRIBUICAO.	\N	10	CAIXAS	\N	\N	\N	\N	F	\N	\N	\N	\N	\N	\N	\N	\N	ABC1D23	\N	\N
99024	\N	1	\N	\N	\N	M	G	\N	1	NF	\N	3	\N	2026-12-17 00:00:00	2026-12-17 00:00:00	604	1	\N	\N	5475.00	5475.00	250.000	255.000	\N	\N	\N	\N	0.00	0.00	\N	VENDA PARCELADA EM CINCO VEZES.	RETIRADA PELO CLIENTE	10	CAIXAS	\N	\N	\N	\N	F	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99031	\N	1	\N	\N	\N	M	G	\N	1	NF	\N	3	1	2026-12-17 00:00:00	2026-12-17 00:00:00	611	97	\N	\N	6022.50	7772.50	275.000	285.000	\N	\N	\N	\N	0.00	0.00	\N	ENTREGA NA COZINHA DO HOSPITAL REGIONAL, DOCA 2.	EMPENHO 2026NE000451 - SECRETARIA DE SAUDE	11	CAIXAS	KORVA	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	\N	ABC1D23	\N	\N
99032	\N	1	\N	\N	\N	M	G	\N	1	NF	\N	3	1	2026-12-17 00:00:00	2026-12-17 00:00:00	612	1	\N	\N	6570.00	7070.00	300.000	310.000	\N	\N	\N	\N	0.00	0.00	\N	CARGA RESFRIADA.	PEDIDO DO CLIENTE 5610	12	CAIXAS	KORVA	\N	\N	\N	F	\N	\N	\N	\N	\N	\N	\N	\N	ABC1D23	\N	\N
99033	\N	1	\N	\N	\N	M	G	\N	1	NF	\N	3	1	2026-12-17 00:00:00	2026-12-17 00:00:00	613	1	97	\N	2190.00	2557.10	100.000	105.000	\N	\N	\N	\N	0.00	0.00	\N	MERCADORIA ENTREGUE NA CAMARA 1.	PEDIDO DO CLIENTE 5620	4	CAIXAS	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	\N	ABC1D23	\N	\N
99041	\N	1	\N	\N	\N	M	G	\N	1	NF	\N	3	1	2026-12-17 00:00:00	2026-12-17 00:00:00	\N	1	\N	\N	7267.50	7267.50	330.000	350.000	\N	\N	\N	\N	0.00	0.00	\N	ENTREGA NA FAZENDA, DESCARGA PELO CLIENTE.	PEDIDO DO CLIENTE 5701	14	CAIXAS	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	\N	ABC1D23	\N	\N
99042	\N	3	\N	\N	\N	M	G	\N	1	NF	\N	3	1	2026-12-17 00:00:00	2026-12-17 00:00:00	\N	1	\N	\N	3285.00	4885.00	150.000	160.000	\N	\N	\N	\N	0.00	0.00	\N	SERVIÇOS DE DESOSSA E FRETE PRESTADOS PELA UNIDADE 3.	\N	6	CAIXAS	\N	\N	\N	\N	F	\N	\N	\N	\N	\N	\N	\N	\N	ABC1D23	\N	\N
99043	\N	7	\N	\N	\N	M	G	\N	1	NF	\N	3	1	2026-12-17 00:00:00	2026-12-17 00:00:00	\N	1	\N	\N	2780.00	2780.00	160.000	170.000	\N	\N	\N	\N	0.00	0.00	\N	MATERIAL PARA A SAFRA 2026/2027.	RETIRADA NO ARMAZEM 2 DA COOPERATIVA	8	BOMBONAS	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	\N	ABC1D23	\N	\N
99061	\N	1	\N	\N	\N	M	G	\N	1	NF	\N	3	1	2026-12-17 00:00:00	2026-12-17 00:00:00	6101	1	\N	\N	7117.50	7117.50	325.000	340.000	\N	\N	\N	\N	0.00	0.00	\N	ENTREGA NA CAMARA FRIA 2 DO CLIENTE, DESCARGA POR CONTA DO DESTINATARIO.	PEDIDO DO CLIENTE 6101 - PAGAMENTO EM TRES PARCELAS CONFORME CONTRATO DE FORNECIMENTO 2026/14.	13	CAIXAS	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	\N	ABC1D23	\N	\N
99062	\N	6	\N	\N	\N	M	G	\N	6	NF	\N	3	1	2026-12-17 00:00:00	2026-12-17 00:00:00	6102	1	\N	\N	2737.50	2737.50	125.000	130.000	\N	\N	\N	\N	0.00	0.00	\N	MERCADORIA DA UNIDADE 6.	\N	5	CAIXAS	\N	\N	\N	\N	F	\N	\N	\N	\N	\N	\N	\N	\N	ABC1D23	\N	\N
99063	\N	7	\N	\N	\N	M	G	\N	1	NF	\N	3	1	2026-12-17 00:00:00	2026-12-17 00:00:00	\N	1	\N	\N	8760.00	8760.00	400.000	420.000	\N	\N	\N	\N	0.00	0.00	\N	ENTREGA NO SITIO SAO JOSE. MATERIAL PARA A SAFRA 2026/2027.	\N	16	SACOS	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	\N	GOI7B89	\N	\N
99064	\N	1	\N	\N	\N	M	G	\N	1	NF	\N	3	1	2026-12-17 00:00:00	2026-12-17 00:00:00	6104	1	\N	\N	8212.50	8212.50	375.000	390.000	\N	\N	\N	\N	0.00	0.00	\N	ENTREGA NA CAMARA FRIA 2 DO CLIENTE\r\nDESCARGA POR CONTA DO DESTINATARIO\r\nPEDIDO DO CLIENTE 6104, TEMPERATURA DE ENTREGA ENTRE 0 E 4 GRAUS	PAGAMENTO EM 30 DIAS POR BOLETO BANCARIO.	15	CAIXAS	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	\N	ABC1D23	\N	\N
99086	\N	1	\N	\N	\N	M	I	\N	1	NF	\N	1	\N	2026-12-17 00:00:00	2026-12-17 00:00:00	4086	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	FRIGO BARRETOS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99087	\N	2	\N	\N	\N	M	I	\N	1	NF	\N	1	\N	2026-12-17 00:00:00	2026-12-17 00:00:00	4087	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	AGRO DEMO	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99101	99101	1	\N	\N	\N	M	G	\N	1	NF	\N	1	\N	2026-12-17 00:00:00	2026-12-17 00:00:00	5120	1	\N	\N	2380.00	2380.00	\N	\N	\N	\N	\N	\N	0.00	\N	\N	SERVICOS DE ABATE E DESOSSA PRESTADOS NO MES, CONFORME CONTRATO 118/2026.\r\nPAGAMENTO POR DEPOSITO EM CONTA.	\N	\N	\N	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99351	\N	3	\N	\N	99351	\N	A	\N	1	NFE	\N	1	\N	2026-12-14 00:00:00	\N	9351	\N	\N	\N	\N	1500.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99352	\N	3	\N	\N	99351	\N	A	\N	1	NFE	\N	1	\N	2026-12-14 00:00:00	\N	9352	\N	\N	\N	\N	3000.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99353	\N	3	\N	\N	99351	\N	C	\N	1	NFE	\N	1	\N	2026-12-14 00:00:00	\N	9353	\N	\N	\N	\N	4500.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9951	9951	1	5951	\N	1095	A	I	1951	1	NFE	55	3	\N	2026-12-17 00:00:00	2026-12-17 00:00:00	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9952	9952	1	5952	\N	1096	A	I	1952	1	NFE	55	4	\N	2026-12-17 00:00:00	2026-12-17 00:00:00	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99701	99701	1	\N	\N	\N	\N	G	4801	1	NFE	\N	99702	\N	2026-12-16 00:00:00	\N	4801	\N	\N	\N	18420.00	18420.00	1250.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99702	99702	1	\N	\N	\N	\N	G	4802	1	NFE	\N	99705	\N	2026-12-16 00:00:00	\N	4802	\N	\N	\N	9875.40	9875.40	640.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99703	99703	1	\N	\N	\N	\N	G	4803	1	NFE	\N	99702	\N	2026-12-16 00:00:00	\N	4803	\N	\N	\N	12330.00	12330.00	980.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99711	99711	1	99711	\N	99711	A	G	4811	1	NFE	55	99702	99711	2026-12-17 00:00:00	2026-12-17 00:00:00	4811	1	\N	\N	16450.00	16450.00	1120.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99712	99712	1	99712	\N	99711	A	G	4812	1	NFE	55	99705	99711	2026-12-17 00:00:00	2026-12-17 00:00:00	4812	1	\N	\N	7220.50	7220.50	470.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99713	99713	1	99713	\N	99711	A	G	4813	1	NFE	55	99702	99711	2026-12-17 00:00:00	2026-12-17 00:00:00	4813	1	\N	\N	11380.00	11380.00	905.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99721	\N	71	99721	\N	99721	A	G	7101	1	NF	1	99702	99711	2026-12-17 00:00:00	2026-12-17 00:00:00	7101	1	\N	\N	1800.00	1800.00	120.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99722	\N	71	99722	\N	99721	A	G	7102	1	NF	1	99702	99711	2026-12-17 00:00:00	2026-12-17 00:00:00	7102	1	\N	\N	450.00	450.00	30.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
\.

-- Data for Name: nota_saida_canhoto; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.nota_saida_canhoto (sequencial_nota_saida, numero_canhoto, data_recebimento, usuario_recebimento) FROM stdin;
\.

-- Data for Name: nota_saida_desconto; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, valor) FROM stdin;
97801	97803	PR	2.50	38.40
97802	97807	PR	3.00	45.10
97901	97901	PR	3.00	41.13
97902	97901	CO	1.50	20.57
97904	97904	SF	7.00	324.17
98701	98701	PR	3.00	41.13
98702	98701	CO	1.50	20.57
98703	98704	CO	2.00	11.76
99017	99017	PR	5.00	355.88
99031	99031	CO	5.00	301.13
99033	99033	CO	2.00	43.80
99034	99033	PR	1.00	21.90
\.

-- Data for Name: nota_saida_sequencia; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) FROM stdin;
1	0
2	0
3	0
4	0
5	0
6	6000
7	4500
\.

-- Data for Name: nota_tecnica_vigencia; Type: TABLE DATA; Schema: korva_pdv; Owner: korva_owner
COPY korva_pdv.nota_tecnica_vigencia (id_nota_tecnica_vigencia, codigo_empresa, modelo, ambiente, nota_tecnica, versao, data_vigencia) FROM stdin;
\.

-- Data for Name: notificacao; Type: TABLE DATA; Schema: korva; Owner: korva_owner
COPY korva.notificacao (id_notificacao, id_processo_notificacao, data_criacao, usuario_criacao, tipo, remetente, destinatario, assunto, mensagem, enviado, tabela, chave, codigo_empresa) FROM stdin;
\.

-- Data for Name: notificacao_anexo; Type: TABLE DATA; Schema: korva; Owner: korva_owner
COPY korva.notificacao_anexo (id_notificacao_anexo, id_notificacao, anexo, nome_arquivo) FROM stdin;
\.

-- Data for Name: numero_cte; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.numero_cte (codigo_empresa, ultimo_numero) FROM stdin;
\.

-- Data for Name: numero_nota_fiscal; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.numero_nota_fiscal (codigo_empresa, especie, serie, numero, tabela, sequencial) FROM stdin;
1	NFE	1	4801	S	99701
1	NFE	1	4802	S	99702
1	NFE	1	4803	S	99703
1	NFE	1	4811	S	99711
1	NFE	1	4812	S	99712
1	NFE	1	4813	S	99713
1	NFE	1	5001	E	9339
1	NFE	1	5002	E	9340
1	NFE	1	5003	E	9341
1	NFE	1	55120	E	9691
1	NFE	1	55301	E	9692
1	NFE	1	9066	S	9066
18	NFE	1	8881	S	8881
18	NFE	1	8882	S	8882
18	NFE	1	8883	S	8883
2	NFE	1	3301	S	7501
2	NFE	1	3302	S	7502
2	NFE	1	3303	S	7503
3	NFE	1	1201	S	1201
3	NFE	1	1202	S	1202
3	NFE	1	1401	S	1401
3	NFE	1	1402	S	1402
3	NFE	1	1403	S	1403
3	NFE	1	1404	S	1404
3	NFE	1	4001	E	9301
3	NFE	1	4002	E	9302
3	NFE	1	4003	E	9303
3	NFE	1	4004	E	9304
3	NFE	1	4005	E	9305
3	NFE	1	4006	E	9306
3	NFE	1	4007	E	9307
3	NFE	1	4008	E	9308
3	NFE	1	4009	E	9309
3	NFE	1	4010	E	9310
3	NFE	1	4011	E	9311
3	NFE	1	4012	E	9312
3	NFE	1	4013	E	9313
3	NFE	1	4014	E	9314
3	NFE	1	4015	E	9315
3	NFE	1	4016	E	9316
3	NFE	1	4017	E	9317
3	NFE	1	4018	E	9318
3	NFE	1	4019	E	9319
3	NFE	1	4020	E	9320
3	NFE	1	4021	E	9321
3	NFE	1	4022	E	9322
3	NFE	1	4023	E	9323
3	NFE	1	4024	E	9324
3	NFE	1	4026	E	9326
3	NFE	1	4027	E	9327
3	NFE	1	4028	E	9328
3	NFE	1	4029	E	9329
3	NFE	1	4030	E	9330
3	NFE	1	4031	E	9331
3	NFE	1	4032	E	9332
3	NFE	1	4033	E	9333
3	NFE	1	4034	E	9334
3	NFE	1	4036	E	9336
3	NFE	1	4037	E	9337
3	NFE	1	4038	E	9338
3	NFE	1	8501	S	8501
3	NFE	1	8502	S	8502
3	NFE	1	8503	S	8503
3	NFE	1	8511	S	8511
3	NFE	1	8512	S	8512
3	NFE	1	8961	S	8961
3	NFE	1	8962	S	8962
3	NFE	1	9035	E	9335
3	NFE	1	9181	S	9181
3	NFE	1	9182	S	9182
3	NFE	1	9183	S	9183
3	NFE	1	9191	S	9191
3	NFE	1	9351	S	99351
3	NFE	1	9352	S	99352
3	NFE	1	9353	S	99353
56	NFE	1	5601	S	115601
56	NFE	1	5602	S	115602
56	NFE	1	5603	S	115603
56	NFE	1	5611	S	115611
56	NFE	1	5612	S	115612
58	NFE	1	5801	S	115801
58	NFE	1	5802	S	115802
59	NFE	1	901	S	115901
59	NFE	1	902	S	115902
60	NFE	1	6001	S	116001
60	NFE	1	6002	S	116002
60	NFE	1	6003	S	116003
\.

-- Data for Name: objeto_custo; Type: TABLE DATA; Schema: korva_ger; Owner: korva_owner
COPY korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) FROM stdin;
9431	ABATE	1
9432	DESOSSA	1
96501	Fábrica	1
9681	Abate	1
9682	Desossa	1
9683	Câmara fria	1
97101	Expedição Multi CT-e	1
99701	EXPEDIÇÃO	1
\.

-- Data for Name: objeto_custo_funcionario; Type: TABLE DATA; Schema: korva_ger; Owner: korva_owner
COPY korva_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) FROM stdin;
9681	9680
9681	9681
9682	9680
9682	9681
9683	9680
9683	9681
\.

-- Data for Name: objeto_custo_item_entrada; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, codigo_objeto_custo, valor, quantidade_os_manutencao, id_bem, codigo_empenho, quantidade_combustivel, km_atual, num_os_manutencao_industrial, num_os_frotas) FROM stdin;
934501	9345	9404	93	\N	2000.00	\N	9301	\N	\N	\N	\N	\N
934502	9345	9404	93	\N	1480.00	\N	9302	\N	\N	\N	\N	\N
\.

-- Data for Name: objeto_industria; Type: TABLE DATA; Schema: korva_man; Owner: korva_owner
COPY korva_man.objeto_industria (id_objeto_industria, id_bem, descricao) FROM stdin;
\.

-- Data for Name: observacao_imposto; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao, codigo_tipo_imposto, observacao, codigo_tipo_tributacao, codigo_empresa, aliquota) FROM stdin;
1	5101	1	ICMS RECOLHIDO CONFORME REGULAMENTO DO ESTADO, SAIDA DE PRODUCAO PROPRIA DO ESTABELECIMENTO	\N	\N	\N
96101	2102	3	Crédito de PIS na aquisição	\N	3	1.6500
96102	2102	4	Crédito de COFINS na aquisição	\N	\N	7.6000
9701	1101	1	ICMS isento conforme regulamento do estado	2	\N	\N
\.

-- Data for Name: ocorrencia_cliente; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.ocorrencia_cliente (sequencial_ocorrencia_cliente, codigo_cliente, data, tipo_consulta, tipo_ocorrencia, historico, data_criacao, usuario, nome_arquivo, arquivo) FROM stdin;
\.

-- Data for Name: ocorrencia_logistica; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.ocorrencia_logistica (id_ocorrencia_logistica, id_historico_ocorrencia, descricao) FROM stdin;
\.

-- Data for Name: ocorrencia_pagar; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_complemento, campo_modificacao, tipo_modificacao, atualiza_titulo, complemento) FROM stdin;
9681	Prorrogação acordada	D	\N	\N	0	1
9682	Cobrança do fornecedor	\N	\N	\N	0	0
\.

-- Data for Name: ocorrencia_pagar_usuario; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.ocorrencia_pagar_usuario (id_ocorrencia_pagar, usuario) FROM stdin;
\.

-- Data for Name: ocorrencia_pedido; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.ocorrencia_pedido (id_ocorrencia_pedido, sequencial_pedido, codigo_empresa, data_ult_alteracao, status_pedido, usuario_ult_alt_pedido, status_faturamento, data_pedido) FROM stdin;
\.

-- Data for Name: ocorrencia_tabela_preco; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.ocorrencia_tabela_preco (sequencial_tabela_preco, data, situacao) FROM stdin;
904	2026-12-07 00:00:00	L
904	2026-12-16 00:00:00	B
\.

-- Data for Name: ocorrencias_compras; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.ocorrencias_compras (id_ocorrencias_compras, descricao, necessita_justificativa, necessita_aprovacao, operacao) FROM stdin;
\.

-- Data for Name: operadora_cartao; Type: TABLE DATA; Schema: korva_pdv; Owner: korva_owner
COPY korva_pdv.operadora_cartao (id_operadora_cartao, descricao, rede, id_entidade) FROM stdin;
1	MASTERCARD CREDITO	REDE	1
\.

-- Data for Name: ordem_compra; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_fornecedor, ano_processo, numero_processo, numero_ordem, codigo_empresa, data_emissao, data_previsao_entrega, codigo_empenho, codigo_indice, id_cotacao_compra, forma_pagamento, valor_total, valor_descontos, valor_acrescimos, ipi, enviada, aprovado, data_baixa, id_integracao, tipo_alcada, sequencial_alcada, direta) FROM stdin;
2026	4131	9331	\N	\N	OC-4131	3	2026-12-13 00:00:00	\N	\N	1	9131	\N	770.00	0.00	0.00	0.00	1	S	\N	\N	\N	\N	0
2026	4132	9332	\N	\N	OC-4132	3	2026-12-14 00:00:00	\N	\N	1	\N	À vista	105.00	0.00	0.00	0.00	1	S	\N	\N	\N	\N	0
2026	9361	9301	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	N	\N	\N	\N	\N	0
2026	96501	9461	2026	96501	OC-96501	3	2026-11-27 00:00:00	2026-12-22 00:00:00	\N	\N	\N	28 dias	240.00	\N	\N	\N	1	S	\N	\N	\N	\N	0
2026	96502	9461	\N	\N	OC-96502	3	2026-12-02 00:00:00	2026-12-15 00:00:00	\N	\N	\N	30/60 dias	740.00	\N	\N	\N	1	S	\N	\N	\N	\N	1
2026	96801	9301	\N	\N	\N	3	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	N	\N	\N	E	96801	0
2026	96802	9301	\N	\N	\N	3	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	N	\N	\N	N	96802	0
\.

-- Data for Name: ordem_compra_entregue; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.ordem_compra_entregue (id_ordem_compra_entregue, sequencial_nota_entrada, numero_ordem_compra, data_emissao, ano_ordem_compra) FROM stdin;
9361	9361	9361	\N	2026
9362	9362	9361	\N	2026
9363	9363	9361	\N	2026
9364	9364	9361	\N	2026
96801	96801	96801	\N	2026
96802	96801	96802	\N	2026
9691	9691	4471	\N	\N
9692	9691	4480	\N	\N
9693	9692	4502	\N	\N
\.

-- Data for Name: ordem_compra_gado; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural, id_entidade_proprietario, valor_total, data_emissao) FROM stdin;
116501	116501	116501	\N	\N
96501	96501	\N	18500.00	2026-12-13 00:00:00
98501	98501	\N	48000.00	2026-12-11 00:00:00
98502	98501	\N	0.00	2026-12-12 00:00:00
\.

-- Data for Name: ordem_compra_guia_rec_icms; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.ordem_compra_guia_rec_icms (id_ordem_compra_guia_rec_icms, id_ordem_compra_gado, numero_guia, valor) FROM stdin;
\.

-- Data for Name: ordem_producao; Type: TABLE DATA; Schema: korva_pcp; Owner: korva_owner
COPY korva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, data_abate, sif) FROM stdin;
116501	116501	2026-12-14 00:00:00	1234
116502	116502	2026-12-14 00:00:00	1234
\.

-- Data for Name: ordem_servico; Type: TABLE DATA; Schema: korva_fro; Owner: korva_owner
COPY korva_fro.ordem_servico (sequencial_ordem_servico, codigo_equipamento, data_abertura, data_encerramento) FROM stdin;
\.

-- Data for Name: ordem_servico; Type: TABLE DATA; Schema: korva_man; Owner: korva_owner
COPY korva_man.ordem_servico (sequencial_ordem_servico, descricao_ordem_servico, data_abertura, data_encerramento, id_objeto_industria) FROM stdin;
\.

-- Data for Name: ordem_transferencia; Type: TABLE DATA; Schema: korva_pcp; Owner: korva_owner
COPY korva_pcp.ordem_transferencia (id_ordem_transferencia, transf_romaneio, transf_sequencial_pedido) FROM stdin;
9221	\N	5923
\.

-- Data for Name: ordem_venda; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.ordem_venda (id_ordem_venda, codigo_moeda, descricao, numero_referencia_frigorifico, valor_adiantamento, id_navio, id_incoterms) FROM stdin;
1	840	\N	\N	\N	\N	\N
91341	\N	Exportação Xangai - carne bovina	\N	\N	\N	\N
\.

-- Data for Name: ordem_venda_item; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.ordem_venda_item (id_ordem_venda_item, id_ordem_venda, sequencial_produto, quantidade) FROM stdin;
\.

-- Data for Name: pagamento_compra; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.pagamento_compra (id_pagamento_compra, ano_processo, numero_processo, codigo_fornecedor, codigo_forma_pagamento, data_vencimento) FROM stdin;
\.

-- Data for Name: pagamento_eletronico; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.pagamento_eletronico (id_pagamento_eletronico, numero_pagamento, data_pagamento, codigo_banco) FROM stdin;
9691	1207	2026-12-12 00:00:00	237
\.

-- Data for Name: pagamento_fatura; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, codigo_tipo_baixa, usuario, data_criacao, valor_bruto, valor_liquido, acrescimo, juros, desconto, abatimento, observacao) FROM stdin;
96001	96002	2026-12-13 00:00:00	3	DEMO	2026-12-13 10:00:00	1600.00	1600.00	0.00	0.00	0.00	0.00	\N
\.

-- Data for Name: pagamento_fatura_wf; Type: TABLE DATA; Schema: korva_ger; Owner: korva_owner
COPY korva_ger.pagamento_fatura_wf (id_pagamento_fatura_wf, sequencial_titulo_pagar, situacao, data, codigo_tipo_baixa, usuario, data_criacao, valor_bruto, valor_liquido, acrescimo, juros, desconto, abatimento, observacao) FROM stdin;
96001	96010	P	2026-12-16 00:00:00	3	DEMO	2026-12-16 10:00:00	800.00	800.00	0.00	0.00	0.00	0.00	\N
\.

-- Data for Name: pagamento_tit_com_adiantamento; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.pagamento_tit_com_adiantamento (id_pagamento_tit_com_adiantamento, sequencial_titulo_pagar, sequencial_titulo_adiantamento, codigo_fornecedor, valor_pago) FROM stdin;
9691	96010	96003	9601	1000.00
\.

-- Data for Name: pagamento_titulo; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario, data, codigo_tipo_baixa, usuario, data_criacao, moeda_pagamento, valor_bruto, valor_liquido, acrescimo, juros, desconto, abatimento, valor_cotacao, id_titulo_pagar_modalidade, observacao) FROM stdin;
96001	96004	96001	2026-11-29 00:00:00	1	DEMO	2026-11-29 10:00:00	1	640.00	640.00	0.00	0.00	0.00	0.00	1.000000	\N	\N
96002	96010	96004	2026-12-10 00:00:00	1	DEMO	2026-12-10 10:00:00	1	1500.00	1500.00	0.00	0.00	0.00	0.00	1.000000	\N	\N
96901	96901	96901	2026-12-15 00:00:00	1	DEMO	2026-12-15 10:00:00	1	2000.00	2000.00	0.00	0.00	0.00	0.00	1.000000	96901	\N
\.

-- Data for Name: pais; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.pais (id_pais, codigo_pais, nome, codigo_bacen) FROM stdin;
1	55	Brasil	\N
\.

-- Data for Name: pais_tipo_imposto; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) FROM stdin;
1	1
1	11
1	2
1	20
1	21
1	22
1	3
1	4
\.

-- Data for Name: pallet; Type: TABLE DATA; Schema: korva_pcp; Owner: korva_owner
COPY korva_pcp.pallet (id_pallet, situacao, id_endereco_almoxarifado) FROM stdin;
7001	C	4011
7002	C	4012
7003	C	4021
7004	C	4012
7451	C	45011
\.

-- Data for Name: parameters; Type: TABLE DATA; Schema: korva; Owner: korva_owner
COPY korva.parameters (name) FROM stdin;
\.

-- Data for Name: parametro_balanca; Type: TABLE DATA; Schema: korva_pcp; Owner: korva_owner
COPY korva_pcp.parametro_balanca (codigo_empresa, nome_estacao, tipo_leitor, porta_leitor, bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) FROM stdin;
1	KORVA-DEMO	S	/dev/ttyUSB0	9600	8	1.0	Nenhum	Nenhum
\.

-- Data for Name: parametro_contabil; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.parametro_contabil (nome, valor_n, valor_c) FROM stdin;
\.

-- Data for Name: parametro_empresa; Type: TABLE DATA; Schema: korva_fro; Owner: korva_owner
COPY korva_fro.parametro_empresa (codigo_empresa, codigo_grupo_combustivel, codigo_familia_combustivel) FROM stdin;
3	96306	96306
\.

-- Data for Name: parametro_empresa; Type: TABLE DATA; Schema: korva_pdv; Owner: korva_owner
COPY korva_pdv.parametro_empresa (codigo_empresa, sat_id_modelo_documento) FROM stdin;
3	59
\.

-- Data for Name: parametro_equipamento; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.parametro_equipamento (codigo_equipamento, codigo_motorista, codigo_entregador) FROM stdin;
1	101	102
2	101	0
\.

-- Data for Name: parametro_exportacao; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.parametro_exportacao (codigo_empresa, mascara_certificado_sanitario, mascara_numero_container) FROM stdin;
\.

-- Data for Name: parametro_imp_ent_icms; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino, natureza_estabelecimento, enquadramento_estabelecimento, data_inicial, data_final, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao, perc_st_interno, perc_st_mva, perc_st_reducao, aliquota_diferimento, usuario_criacao, data_criacao, usuario_alteracao, data_alteracao, id_classificacao_fiscal, aliquota_diferencial, credita_icms, credita_icms_st, credita_diferencial_aliquota, formato_icms_st_retido, aliquota_origem, aliquota_icms_interno, difal_forma_calculo) FROM stdin;
1	9301	MT	MS	2	0	2026-10-18 00:00:00	\N	2101	000	12.0000	0.0000	17.0000	35.5000	0.0000	0.0000	DEMO	2026-10-18 09:30:00	\N	\N	3001	5.0000	1	0	1	1	12.0000	17.0000	D
2	9301	MT	MS	2	0	2026-10-18 00:00:00	\N	2101	020	12.0000	33.3300	0.0000	0.0000	0.0000	0.0000	DEMO	2026-10-18 09:35:00	DEMO	2026-12-07 14:00:00	\N	5.0000	1	0	1	\N	12.0000	17.0000	F
3	9301	MS	MS	\N	\N	2026-10-18 00:00:00	\N	1101	000	17.0000	0.0000	0.0000	0.0000	0.0000	0.0000	DEMO	2026-10-18 09:40:00	\N	\N	\N	0.0000	1	0	0	\N	17.0000	17.0000	\N
9461	9461	SP	MS	\N	\N	2026-10-18 00:00:00	\N	2102	000	12.0000	0.0000	\N	\N	\N	\N	DEMO	2026-10-18 11:00:00	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
9462	9461	MS	MS	\N	\N	2026-10-18 00:00:00	\N	1353	040	0.0000	0.0000	\N	\N	\N	\N	DEMO	2026-10-18 11:05:00	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N
96201	9301	SP	MS	\N	\N	2026-10-18 00:00:00	\N	2102	000	12.0000	0.0000	0.0000	0.0000	0.0000	0.0000	DEMO	2026-10-18 00:00:00	\N	\N	96201	6.0000	1	0	0	\N	12.0000	18.0000	\N
96301	96300	MS	MS	\N	\N	2026-10-18 00:00:00	\N	1101	000	17.0000	0.0000	0.0000	0.0000	0.0000	0.0000	DEMO	2026-10-18 00:00:00	\N	\N	96301	0.0000	1	0	0	\N	\N	\N	\N
96302	96300	MS	MS	\N	\N	2026-10-18 00:00:00	\N	1101	000	17.0000	0.0000	0.0000	0.0000	0.0000	0.0000	DEMO	2026-10-18 00:00:00	\N	\N	96302	0.0000	1	0	0	\N	\N	\N	\N
96313	9373	MT	MS	\N	\N	2026-10-18 00:00:00	\N	2102	000	12.0000	0.0000	0.0000	0.0000	0.0000	0.0000	DEMO	2026-10-18 00:00:00	\N	\N	\N	0.0000	0	0	0	\N	\N	\N	\N
96315	9375	MT	MS	\N	\N	2026-10-18 00:00:00	\N	2102	000	12.0000	0.0000	0.0000	0.0000	0.0000	0.0000	DEMO	2026-10-18 00:00:00	\N	\N	\N	0.0000	0	0	0	\N	\N	\N	\N
96401	96401	MS	MS	\N	\N	2026-10-18 00:00:00	\N	1101	000	12.0000	0.0000	0.0000	0.0000	0.0000	0.0000	DEMO	2026-10-18 00:00:00	\N	\N	\N	0.0000	0	0	0	\N	\N	\N	\N
97101	97101	MS	MS	\N	\N	2026-10-18 00:00:00	\N	1353	090	0.0000	0.0000	\N	\N	\N	\N	DEMO	2026-10-18 11:00:00	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N
\.

-- Data for Name: parametro_imp_ent_ipi; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_entidade, data_inicial, data_final, codigo_situacao_tributaria, aliquota, usuario_criacao, data_criacao, usuario_alteracao, data_alteracao, id_classificacao_fiscal, credita_ipi, debita_ipi) FROM stdin;
1	9301	99302	2026-10-18 00:00:00	\N	00	5.0000	DEMO	2026-10-18 10:00:00	\N	\N	3001	1	0
2	9301	\N	2026-10-18 00:00:00	\N	03	0.0000	DEMO	2026-10-18 10:05:00	\N	\N	\N	0	0
9461	9461	\N	2026-10-18 00:00:00	\N	49	0.0000	DEMO	2026-10-18 11:10:00	\N	\N	\N	0	0
96201	9301	\N	2026-10-18 00:00:00	\N	02	0.0000	DEMO	2026-10-18 00:00:00	\N	\N	96201	0	0
96301	96300	\N	2026-10-18 00:00:00	\N	03	0.0000	DEMO	2026-10-18 00:00:00	\N	\N	96301	0	0
96313	9373	\N	2026-10-18 00:00:00	\N	02	0.0000	DEMO	2026-10-18 00:00:00	\N	\N	\N	0	0
96315	9375	\N	2026-10-18 00:00:00	\N	02	0.0000	DEMO	2026-10-18 00:00:00	\N	\N	\N	0	0
96401	96401	\N	2026-10-18 00:00:00	\N	02	0.0000	DEMO	2026-10-18 00:00:00	\N	\N	\N	0	0
97101	97101	\N	2026-10-18 00:00:00	\N	49	0.0000	DEMO	2026-10-18 11:05:00	\N	\N	\N	0	0
\.

-- Data for Name: parametro_imp_ent_piscofins; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada, enquadramento_estabelecimento, id_entidade, data_inicial, data_final, codigo_base_credito, codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins, credito_presumido, usuario_criacao, data_criacao, usuario_alteracao, data_alteracao, id_classificacao_fiscal, credita_pis, credita_cofins) FROM stdin;
1	9301	1	99302	2026-10-18 00:00:00	\N	01	101	50	1.6500	7.6000	0.0000	DEMO	2026-10-18 10:10:00	\N	\N	3001	1	1
2	9301	\N	\N	2026-10-18 00:00:00	\N	13	199	70	0.0000	0.0000	0.0000	DEMO	2026-10-18 10:15:00	\N	\N	\N	0	0
9461	9461	\N	\N	2026-10-18 00:00:00	\N	01	101	50	1.6500	7.6000	\N	DEMO	2026-10-18 11:15:00	\N	\N	\N	1	1
96201	9301	\N	\N	2026-10-18 00:00:00	\N	2	1	50	1.6500	7.6000	0.0000	DEMO	2026-10-18 00:00:00	\N	\N	96201	0	0
96301	96300	\N	\N	2026-10-18 00:00:00	\N	2	1	70	0.0000	0.0000	0.0000	DEMO	2026-10-18 00:00:00	\N	\N	96301	0	0
96302	96300	\N	\N	2026-10-18 00:00:00	\N	2	1	70	0.0000	0.0000	0.0000	DEMO	2026-10-18 00:00:00	\N	\N	96302	0	0
96313	9373	\N	\N	2026-10-18 00:00:00	\N	2	1	70	0.0000	0.0000	0.0000	DEMO	2026-10-18 00:00:00	\N	\N	\N	0	0
96315	9375	\N	\N	2026-10-18 00:00:00	\N	2	1	70	0.0000	0.0000	0.0000	DEMO	2026-10-18 00:00:00	\N	\N	\N	0	0
96401	96401	\N	\N	2026-10-18 00:00:00	\N	2	1	70	0.0000	0.0000	0.0000	DEMO	2026-10-18 00:00:00	\N	\N	\N	0	0
97101	97101	\N	\N	2026-10-18 00:00:00	\N	14	101	70	0.0000	0.0000	\N	DEMO	2026-10-18 11:10:00	\N	\N	\N	0	0
\.

-- Data for Name: parametro_import_xml_cte; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada, material_descricao_de, codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi, cst_pis_cofins, aliquota_pis, aliquota_cofins) FROM stdin;
94611	9461	FRETE PESO	94612	UN	040	0.0000	49	0.0000	50	1.6500	7.6000
94612	9461	PEDAGIO	94613	UN	040	0.0000	49	0.0000	70	0.0000	0.0000
97101	97101	FRETE	97101	UN	090	0.0000	49	0.0000	70	0.0000	0.0000
\.

-- Data for Name: parametro_livros; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.parametro_livros (codigo_empresa, caminho_base) FROM stdin;
\.

-- Data for Name: parametro_local_cobranca; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.parametro_local_cobranca (codigo_empresa, usuario, codigo_empresa_local) FROM stdin;
1	DEMO	1
\.

-- Data for Name: parametro_materiais; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.parametro_materiais (codigo_empresa, gerar_titulo_pagar_difal, permite_baixar_divergencia_ne, considera_desc_oc_ne, sequencial_especie_default, complemento_titulo, marcar_auto_nota_entrada_difal, codigo_tipo_ligacao, codigo_grupo_tensao, desconto_automatico_custo, percentual_desconto_custo) FROM stdin;
3	1	0	1	96	0	0	3	4	0	\N
\.

-- Data for Name: parametro_materiais_usuario_cp; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.parametro_materiais_usuario_cp (codigo_empresa, usuario) FROM stdin;
\.

-- Data for Name: parametro_pagamento_inss; Type: TABLE DATA; Schema: korva_rh; Owner: korva_owner
COPY korva_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, descricao) FROM stdin;
96901	2100	Empresas em Geral - CNPJ
96902	2631	Contribuição retida sobre NF/Fatura da Empresa Prestadora de Serviço - CNPJ
\.

-- Data for Name: parametro_retencao_iva; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.parametro_retencao_iva (codigo_empresa, id_layout_comprovante_retencao, percentual_retencao_5, percentual_retencao_10) FROM stdin;
\.

-- Data for Name: parametros; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.parametros (codigo_empresa, separador_sufixo_parcela, formato_sufixo_parcela, imprime_comprovante_entrega, caminho_imagens_cobrebemx, enviar_email_boleto, id_auto_texto, imprime_boleto_laser, obrigatorio_objeto_custo, codigo_especie_cobranca, juros_mora, obrig_aprov_receber_manuais, rec_acrescimo1, rec_acrescimo2, rec_desconto1, rec_desconto2, rec_acrescimo1_multa, rec_acrescimo1_mora, rec_acrescimo2_multa, rec_acrescimo2_mora, rec_desconto1_desconto_ate, rec_desconto2_desconto_ate, rec_desconto1_abatimento, rec_desconto2_abatimento, rec_acrescimo1_permite_conta, rec_acrescimo2_permite_conta, rec_desconto1_permite_conta, rec_desconto2_permite_conta, rec_acrescimo1_permite_valor, rec_acrescimo2_permite_valor, rec_desconto1_permite_valor, rec_desconto2_permite_valor, sequencial_especie_cheque, altera_titulo_pagar, codigo_empresa_local_tit_pagar, dias_vencimento_futuro_pagar, dias_minimo_vencimento, codigo_bonificacao, codigo_instrucao_cobranca, classificacao_com_envio, codigo_instrucao_parcial, codigo_instrucao_integral, devolucao_outra_venda_c_envio, classificacao_sem_envio, instrucao_parcial_deposito, instrucao_integral_deposito, devolucao_outra_venda_s_envio, id_parametro, ocorrencia_adiantamento, aprova_titulo_fechamento_nota, permite_aprovacao_criador) FROM stdin;
1	-	\N	\N	\N	1	9951	\N	0	0	\N	1	97001	97002	97003	97004	1	0	0	1	1	0	0	1	1	1	1	1	1	1	1	1	99	0	\N	\N	\N	97504	699	\N	97501	97502	\N	97503	\N	\N	97505	\N	\N	0	0
2	\N	\N	\N	\N	\N	\N	1	0	0	\N	0	\N	\N	\N	\N	0	0	0	0	0	0	0	0	1	1	1	1	1	1	1	1	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0
\.

-- Data for Name: parametros; Type: TABLE DATA; Schema: korva_nfe; Owner: korva_owner
COPY korva_nfe.parametros (codigo_empresa, cgc, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha, xml_usuario, xml_host, xml_porta, xml_grupo, xml_senha, edoc_delimitador, edoc_serie_scan, edoc_motivos_contingencia, impressoras_edoc, versao_cte_modal, qtd_dias_notificacao, identificacao_ambiente_nfe, id_csrt_resp_tecnico, envia_hash_resp_tecnico, ativa_controle_epec, controle_epec_intervalo, permite_contigencia_fsda, versao_xml, regime_tributario, fuso_horario, inclui_valor_container_xml, cnpj_resp_tecnico, nome_resp_tecnico, email_resp_tecnico, fone_resp_tecnico) FROM stdin;
1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	4.00	3	-03:00	0	\N	\N	\N	\N
18	\N	http://127.0.0.1	18090	demo	demo	demo	\N	\N	\N	\N	\N	|	\N	\N	\N	\N	\N	2	\N	\N	\N	\N	\N	4.00	3	-03:00	0	\N	\N	\N	\N
2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	4.00	3	-03:00	0	\N	\N	\N	\N
3	33222111000100	http://127.0.0.1	18090	demo	demo	demo	demo	http://127.0.0.1	18090	demo	demo	|	\N	Falha de comunicação com a SEFAZ; Indisponibilidade do serviço de autorização	Impressora Padrão eDoc; HP Expedição; Zebra Faturamento	3.00	\N	2	\N	\N	1	1	\N	4.00	3	-03:00	0	33222111000100	SUPORTE KORVA	suporte@korva.example	6733211000
4	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	4.00	3	-03:00	0	\N	\N	\N	\N
44	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	4.00	3	-03:00	0	\N	\N	\N	\N
45	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	4.00	3	-03:00	0	\N	\N	\N	\N
5	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	4.00	3	-03:00	0	\N	\N	\N	\N
56	\N	\N	\N	\N	\N	\N	demo	http://127.0.0.1	18090	demo	demo	|	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	4.00	3	-03:00	0	\N	\N	\N	\N
58	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	4.00	3	-03:00	0	\N	\N	\N	\N
59	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	4.00	3	-03:00	0	\N	\N	\N	\N
6	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	4.00	3	-03:00	0	\N	\N	\N	\N
60	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	4.00	3	-03:00	0	\N	\N	\N	\N
7	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	4.00	3	-03:00	0	\N	\N	\N	\N
71	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	4.00	3	-03:00	0	\N	\N	\N	\N
\.

-- Data for Name: parametros; Type: TABLE DATA; Schema: korva_pcp; Owner: korva_owner
COPY korva_pcp.parametros (codigo_empresa, utiliza_data_base_inventario) FROM stdin;
\.

-- Data for Name: parametros; Type: TABLE DATA; Schema: korva_pdv; Owner: korva_owner
COPY korva_pdv.parametros (codigo_empresa, edoc_usuario, edoc_host, edoc_porta, edoc_grupo, edoc_senha, edoc_serie_scan, edoc_motivos_contingencia, edoc_delimitador, versao_xml_nfce, versao_xml, impressoras_edoc, identificacao_ambiente_nfce, cnpj_resp_tecnico, nome_resp_tecnico, email_resp_tecnico, fone_resp_tecnico, sat_delimitador, cnpj_software_house) FROM stdin;
3	demo	http://127.0.0.1	18090	demo	demo	\N	Falha de comunicação com a SEFAZ; Internet do caixa fora do ar	|	4.00	4.00	\N	1	\N	\N	\N	\N	|	99888777000100
\.

-- Data for Name: parametros; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.parametros (codigo_empresa, informar_guia_recolhimento) FROM stdin;
3	1
\.

-- Data for Name: parametros; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.parametros (codigo_empresa, pesquisa_automatica_romaneio, fechamento_frete_faturamento, ativar_controle_dt_faturamento, desabilitar_pesagem_balancao, permite_pesagem_mult_romaneio, id_modelo_documento_contrato, distribuicao_marchant, conferir_pesagem, fechamento_expedicao, desconto_abatimento_boleto, calcula_frete_automatico, peso_maximo_balancao, peso_minimo_balancao, solicita_placa_expedicao, incluir_linha_digitavel_danfe, data_inicio_controle_fat, expedicao_manual_simplificada, tipo_nome_cliente, validar_tipo_frete_romaneio, hora_saida_faturamento, tipo_carga, seq_produto_predominante, preencher_cep_automaticamente, ativar_integracao_multi_cte, consiste_exped_peso_liquido, utiliza_monitoramento_viagem, layout_integracao, id_api_carga_pathfind, id_api_carga_trafegus, id_api_ravex, id_empresa_ravex, id_embarcador_ravex, valida_cliente_dev_romaneio, frete_padrao, utiliza_ordem_entrega, versao_xml_nfe, identificacao_ambiente_nfe, utiliza_nfe, peso_medio_gancho, peso_medio_pallet, imprime_frete_nota, utiliza_selo_fiscal, percentual_base, serie, imprime_tipo_nota, imprime_ipi_nota, desconto_frete_item, cfop_frete_de, cfop_frete_fe, fornecedor_frete, travar_fat_valor_divergente, tipo_emissor, observacao_local_entrega, importa_pesos_pedido, utiliza_controle_csn, retencao_icms_frete, retencao_icms_frete_aliquota, retencao_icms_frete_cfop, inf_numero_lote_produto, utiliza_limite_credito_rpl, valor_minimo_boleto, taxa_adicional, imprime_recibo_pgto_entrega, integra_safe_trace, nao_enviar_transp_op_intermun, id_documento_termo_compromisso, sequencial_transportadora, utiliza_ordem_carregamento, consulta_sintegra, consulta_sintegra_marchant, utiliza_frete_pedido, especie, imprime_dados_certificado, serie_certificado, graus_certificado, vias_certificado, informar_numero_sif, permite_contigencia_fsda, exige_recepcao_cancelamento, realiza_recepcao_auto, pasta_destino_nfe, ip_nfe, porta_nfe, imprime_danfe_conferencia, formato_impressao_danfe, versao_processo_emissao_nfe, casa_decimal_peso_nfe, exibe_valor_frete_nfe, exibe_peso_nfe_saida, exibe_peso_nfe_entrada, imprime_icms_frete_nota, serie_nfse, imprime_documento_pdf, nfe_tarja_cancelada, retirar_cabecalho_carta_frete, controla_numeracao_nota, sq_pedido, dias_maximo_entrega, tipo_dias_maximo_entrega, tabela_preco_descentralizada, filtro_digitacao_pedido, filtro_categoria_pedido, altera_comissao_item_pedido, corte_automatico_pedido, layout_exportacao_dados, emitir_alerta_pedido_pendente, emitir_alert_pedido_dt_futura, cancelar_aut_pedidos, dias_cancelamento_pedido, busca_especie_cobranca_venda, id_especie_cobranca_padrao, item_pedido_abaixo_tabela, ped_exibir_obs_corpo, ped_exibir_obs_faturamento, utiliza_estoque_reservado, bloqueia_forma_expedicao, modelo_impressao_pedido, ativar_controle_anali_credito, almoxarifado_padrao, habilita_criterio_faturamento, bo_permite_usuario_excluir, bo_permite_outros_excluir, codigo_instrucao_cancelamento, id_auto_texto_exped_fat_email, imprime_canhoto_pendente_fat, canhoto_pendente_dias, fornecedor_titulo_frete, observacao_ctrc, icms_pago_tomador, especie_nota_frete, serie_nota_frete, controla_ctrc_empresa, utiliza_cte, identificacao_ambiente_cte, serie_cte, categoria_frete_saida, gerar_receber_frete_terceiro, objeto_custo_receber_frete, especie_cobranca_frete, empenho_receber_de_frete, empenho_receber_fe_frete, empenho_frete, liberar_preco_acordo_qtde_neg, codigo_pgr_padrao, fluxo_entrada, rastreabilidade_refaturamento, id_camara_separacao, url_safe_trace, usuario_safe_trace, destinatario_safe_trace, id_auto_texto_safe_trace, web_service_url, web_service_usuario, codigo_cancelamento, tipo_monitoramento, temperatura_minima, temperatura_maxima, codigo_filial_integ_multi_cte, id_integracao_api_multi_cte, reduvizo_categoria, reduvizo_comp_categoria, reduvizo_conta_contabil, reduvizo_objeto_custo, especie_materia_prima, serie_materia_prima, especie_devolucao_saida, serie_devolucao_saida, especie_nfe_ent_produtor_rural, serie_nfe_ent_produtor_rural, limite_quebra_peso) FROM stdin;
1	0	1	1	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	R	0	1	03	601	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	1	0	\N	\N	1	\N	0.00	1	\N	\N	\N	\N	\N	99704	\N	\N	\N	\N	\N	1	12.00	6353	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	1	0	3	1	\N	\N	\N	\N	\N	\N	0	\N	\N	3	1	1	1	0	\N	\N	\N	0	\N	\N	7	C	0	R	0	0	0	0	0	0	0	\N	0	\N	0	0	0	0	0	\N	0	\N	0	1	0	614	\N	0	0	99704	TRANSPORTE DE CARGA PROPRIA.	0	NFS	U	1	1	2	1	\N	1	99701	1	99702	99702	99701	0	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.000
18	1	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	1	R	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	3	1	1	1	0	\N	\N	\N	0	\N	\N	\N	C	0	\N	0	0	0	0	0	0	0	\N	0	\N	0	0	0	0	0	\N	0	\N	0	0	0	\N	\N	0	0	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	0	\N	\N	0	\N	\N	\N	\N	\N	http://127.0.0.1:18095/sivirafull/Service.asmx	demo.rotas	9	RESFRIADO	0	4	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.000
2	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	4.00	2	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	1	0	2	1	\N	\N	\N	/tmp	\N	\N	1	\N	KORVA 1.0	3	1	1	1	0	\N	\N	\N	0	\N	\N	7	C	0	\N	0	0	0	0	0	0	0	\N	0	\N	0	0	0	0	0	B	0	\N	0	0	0	\N	\N	0	0	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	0	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.000
3	1	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	0	\N	\N	3	1	1	1	0	900	0	1	0	\N	\N	7	C	0	\N	3	0	0	0	0	0	0	\N	0	\N	0	0	0	0	0	\N	0	\N	0	0	0	\N	9901	0	0	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	0	\N	EN	0	\N	https://rastreio.demo/ws	demo	qualidade@frigorificonorte.demo	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	NFE	1	NFE	1	\N	\N	0.000
4	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	3	1	1	1	0	\N	\N	\N	0	\N	\N	7	C	0	\N	0	0	0	0	0	0	0	\N	0	\N	0	0	0	0	0	\N	1	40	0	0	0	\N	\N	0	0	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	0	\N	\N	0	402	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.000
44	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	3	1	1	1	0	\N	\N	\N	0	\N	\N	7	C	0	R	0	0	0	3	0	0	0	\N	0	\N	0	0	0	0	0	\N	0	\N	0	0	0	\N	\N	0	0	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	0	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.000
45	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	3	1	1	1	0	\N	\N	\N	0	\N	\N	7	C	0	\N	0	0	1	0	0	0	0	\N	0	\N	0	0	0	0	0	\N	0	45	0	0	0	\N	\N	0	0	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	0	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.000
5	0	0	0	\N	\N	\N	A	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	3	1	1	1	0	\N	\N	\N	0	\N	\N	7	C	0	R	0	0	0	0	0	0	0	\N	0	\N	0	0	0	0	0	\N	0	\N	0	0	0	\N	\N	0	0	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	0	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.000
56	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	3	1	1	1	0	\N	\N	\N	0	\N	\N	\N	C	0	\N	0	0	0	0	0	0	0	\N	0	\N	0	0	0	0	0	\N	0	\N	0	0	0	\N	\N	0	0	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	0	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	1156	97101	9301	97101	97101	\N	\N	\N	\N	\N	\N	0.000
58	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	1	X	\N	\N	1158	580	5801	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	3	1	1	1	0	\N	\N	\N	0	\N	\N	\N	C	0	\N	0	0	0	0	0	0	0	\N	0	\N	0	0	0	0	0	\N	0	\N	0	0	0	\N	\N	0	0	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	0	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.000
59	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	1	P	1159	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	3	1	1	1	0	\N	\N	\N	0	\N	\N	\N	C	0	\N	0	0	0	0	0	0	0	\N	0	\N	0	0	0	0	0	\N	0	\N	0	0	0	\N	\N	0	0	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	0	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.000
6	0	0	0	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	1	\N	0.00	6	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	3	1	1	1	0	\N	\N	\N	0	\N	\N	7	C	0	\N	0	0	0	0	0	0	0	\N	0	\N	0	0	0	0	0	\N	0	\N	0	0	0	\N	\N	0	0	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	0	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.000
60	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	1	T	\N	1160	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	3	1	1	1	0	\N	\N	\N	0	\N	\N	\N	C	0	\N	0	0	0	0	0	0	0	\N	0	\N	0	0	0	0	0	\N	0	\N	0	0	0	\N	\N	0	0	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	0	160	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.000
7	0	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	3	1	1	1	0	\N	\N	\N	0	\N	\N	7	C	0	\N	0	0	0	0	0	0	0	\N	0	\N	0	0	0	0	0	\N	0	\N	0	0	0	\N	\N	0	0	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	0	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.000
71	0	0	0	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	3	1	1	1	0	\N	\N	\N	0	\N	\N	\N	C	0	\N	0	0	0	0	0	0	0	\N	0	\N	0	0	0	0	0	\N	0	\N	0	0	0	\N	\N	0	0	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	0	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.000
\.

-- Data for Name: parametros_cobranca; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.parametros_cobranca (sequencial_conta_corrente, codigo_operacao, codigo_cedente, digito_cedente) FROM stdin;
\.

-- Data for Name: parametros_empenho; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.parametros_empenho (id_parametro, codigo_empenho, dias_minimo_vencimento) FROM stdin;
\.

-- Data for Name: parametros_excecao_agente_can; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.parametros_excecao_agente_can (codigo_empresa, codigo_representante, dias_cancelamento) FROM stdin;
\.

-- Data for Name: parametros_monitoramento; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.parametros_monitoramento (codigo_empresa, web_service_senha) FROM stdin;
18	demo.rotas
\.

-- Data for Name: parametros_safe_trace; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.parametros_safe_trace (codigo_empresa, senha_safe_trace) FROM stdin;
3	demo
\.

-- Data for Name: parametros_usuario_2via; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.parametros_usuario_2via (usuario) FROM stdin;
\.

-- Data for Name: parametros_usuario_cobranca; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.parametros_usuario_cobranca (codigo_empresa, usuario) FROM stdin;
1	SUPERVISOR
\.

-- Data for Name: parametros_venda; Type: TABLE DATA; Schema: korva_pdv; Owner: korva_owner
COPY korva_pdv.parametros_venda (codigo_empresa, serie) FROM stdin;
3	1
\.

-- Data for Name: parcela_condicao; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.parcela_condicao (id_parcela_condicao, sequencial_condicao_pagamento, numero_parcela, quantidade_dias) FROM stdin;
8501	8501	1	0
8502	8502	1	30
8503	8503	1	28
8504	8503	2	35
9901	901	1	28
9902	902	1	42
99197	97	1	28
\.

-- Data for Name: pdv; Type: TABLE DATA; Schema: korva_pdv; Owner: korva_owner
COPY korva_pdv.pdv (sequencial_pdv, codigo_empresa, descricao, ativo, modo_integracao, tipo_emissao, contingencia_data, contingencia_motivo, tipo_emissao_contingencia, contingencia_forma, nfce_impressora, forma_impressao, serie_nota, sat_ip, sat_porta, sat_serie, sat_versao, sat_sign_ac) FROM stdin;
1	3	Caixa 1	1	ONLINE	1	\N	\N	\N	\N	\N	P	1	\N	\N	\N	\N	\N
2	3	Caixa 2	1	ONLINE	1	\N	\N	\N	\N	\N	P	1	\N	\N	\N	\N	\N
3	3	Caixa 3 (SAT)	1	ONLINE	1	\N	\N	\N	\N	Térmica do caixa 3	E	1	127.0.0.1	18091	900001234	0.08	SGR-SAT SISTEMA DE GESTAO E RETAGUARDA DO SAT
\.

-- Data for Name: pdv_log_tipo_emissao; Type: TABLE DATA; Schema: korva_pdv; Owner: korva_owner
COPY korva_pdv.pdv_log_tipo_emissao (id_pdv_log_tipo_emissao, sequencial_pdv, data, motivo, tipo_emissao, usuario, id_usuario, contingencia_forma) FROM stdin;
\.

-- Data for Name: pecuarista; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.pecuarista (id_pecuarista, id_entidade, possui_cnpj, cpf_cnpj, cnpj) FROM stdin;
96501	96501	\N	\N	\N
98501	98501	\N	\N	\N
\.

-- Data for Name: pedido; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao, reentrega, expedido, id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente, codigo_representante, id_equipe_venda, sequencial_regiao_venda, sequencial_tabela_preco, sequencial_condicao_pagamento, codigo_modalidade_frete, data_emissao, data_entrega, despesa_adicional, valor_total, observacao_nota, ordem_carregamento, usuario_inclusao_romaneio, data_inclusao_romaneio, cobrar_frete_venda, id_integracao_ravex, id_entrega_monitoramento, situacao_sefaz_faturamento, pedido_cliente, observacao_corpo_nota, desconto_promocional, desconto_concedido, sequencial_redespacho, valor_frete, desconto_duplicata, mercado, data_impressao_nota, data_faturamento, local_expedicao, sequencial_romaneio_anterior, situacao_sefaz_expedicao, valor_frete_pagar, rateio_frete, frete_valor_servico_retencao, frete_base_icms_retencao, frete_aliquota_icms_retencao, frete_valor_icms_retencao, frete_cfop_retencao, reimprimir_nota, id_contrato, codigo_cliente_remessa, sequencial_transportadora, id_secao_comercial, sequencial_cota, comissao, desconto_especial, condicao_desconto_valor, condicao_desconto_acrescer, valor, valor_negociado, margem_pedido, codigo_indice, quantidade_prevista, data_chegada, hora_chegada, data_embarque, data_aprovacao, data_alteracao, data_cancelamento, data_agendamento, data_vencimento, data_criacao, data_destino, hora_inicial, hora_final, usuario_digitacao, usuario_criacao, usuario_alteracao, usuario_aprovacao, usuario_cancelamento, usuario_agendamento, usuario_destino, bk_usuario_aprovacao, bk_usuario_cancelamento, fechado, impresso, codigo_erro, motivo_pendencia, motivo_agendamento, sequencial_motivo_cancelamento, situacao_sintegra, cartao_situacao, sequencial_romaneio_antecipado, tipo_frete, percentual_frete, valor_seguro, destaca_frete_seguro_nota_exp, sequencial_local_entrega, sequencial_porto, entrega_imediata, caixa_postal, distribuicao_rede, quantidade_itens, aceita_pedido_parcial, forma_pedido, preferencia_faturamento, percentual_faturamento, percentual_recebimento, codigo_natureza_operacao, codigo_natureza_remessa, sequencial_fatura, id_tipo_faturamento, nota_devolucao, serie_reservado_nota, numero_reservado_nota, abatimento_titulo, abatimento_titulo_devolucao, id_movimento_cheque, id_cheque_troca, formato_troca, sequencial_pedido_origem, sequencial_pedido_principal, origem, pedido_plataforma, numero_pedido_afv, codigo_empresa_transferencia, codigo_empresa_destino, id_safra_cultura, id_propriedade_rural, observacao, obs_cont, observacao_certificado, observacao_frete, observacao_pedido, observacao_nota_remessa, id_link, url_link, order_number_link, valor_enviado, supplier_codigo_transacao, supplier_validade_transacao, usuario_habilitacao, data_habilitacao, rota_monitoramento_id, rota_monitoramento_poi, revalidar_pedido, sessao_fechamento, sessao_embarque_manual) FROM stdin;
115601	56	115601	1156	F	0	0	1	30	13	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	2945.00	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
115602	56	115602	1156	F	0	0	1	30	13	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	5890.00	\N	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
115603	56	115603	1156	F	0	0	1	30	13	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	8835.00	\N	3	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
115611	56	115611	1157	F	0	0	1	30	13	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	2945.00	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
115612	56	115612	1157	F	0	0	1	30	13	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	2945.00	\N	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
115801	58	115801	1158	F	0	0	1	30	11581	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	1200.00	\N	1	\N	\N	\N	58101	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
115802	58	115802	1158	F	0	0	1	30	11582	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	2400.00	\N	2	\N	\N	\N	58102	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	11582	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
115811	58	115811	\N	A	0	0	1	30	11583	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	2026-12-19 00:00:00	\N	595.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	Entregar pela manhã	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
115812	58	115812	\N	A	0	0	1	30	11583	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	2026-12-19 00:00:00	\N	1190.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	11583	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	Entregar pela manhã	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
115901	59	115901	1159	F	0	0	1	30	13	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	1000.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	ROTA-1159	POI-1159-A	0	\N	\N
115902	59	115902	1159	F	0	0	1	30	13	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	1000.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	ROTA-1159	POI-1159-B	0	\N	\N
116001	60	116001	1160	F	0	0	1	30	11601	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	1000.00	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
116002	60	116002	1160	F	0	0	1	30	11601	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	2000.00	\N	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
116003	60	116003	1160	F	0	0	1	30	11602	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	3000.00	\N	3	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
1201	3	41201	1200	F	0	0	1	30	13	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	1050.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
1202	3	41202	1200	F	0	0	1	30	13	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	1150.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
1211	3	41211	1210	A	0	0	1	30	13	\N	\N	\N	\N	\N	\N	2026-12-17 00:00:00	\N	\N	1150.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
1401	3	41401	1400	F	0	0	1	30	13	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	1000.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
1402	3	41402	1400	F	0	0	1	30	13	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	1100.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
1403	3	41403	1400	F	0	0	1	30	13	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	1200.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
1404	3	41404	1400	F	0	0	1	30	13	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	1300.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
15801	1	15801	1580	F	0	0	1	1	1	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	1250.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
15802	1	15802	1580	F	0	0	1	1	2	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	864.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
17311	1	31311	1731	F	0	0	1	1	1	10	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	7862.50	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
17312	1	31312	1731	F	0	0	1	1	14	10	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	1387.50	SHIPMENT PORT OF PARANAGUA, VESSEL MAERSK LIMA, CONTAINER MSKU 1731-2. KEEP FROZEN AT -18C.	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
17321	1	31321	1732	F	0	0	1	1	1	10	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	5087.50	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
17331	1	31331	1733	F	0	0	1	1	1	10	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	9712.50	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
5001	1	25001	1001	A	0	0	2	1	2	10	\N	1	901	901	0	2026-12-16 00:00:00	2026-12-17 00:00:00	25.00	2037.00	Entregar pela doca 2	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5002	1	25002	1001	A	0	0	1	1	3	10	\N	1	901	901	0	2026-12-16 00:00:00	2026-12-17 00:00:00	0.00	2074.00	\N	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5003	1	25003	1001	A	0	0	2	1	4	10	\N	1	901	901	0	2026-12-16 00:00:00	2026-12-17 00:00:00	0.00	2111.00	\N	3	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5004	1	25004	1002	A	0	0	2	1	1	10	\N	1	901	901	0	2026-12-16 00:00:00	2026-12-17 00:00:00	25.00	2148.00	Entregar pela doca 2	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5005	1	25005	1002	A	0	0	1	1	2	10	\N	1	901	901	0	2026-12-16 00:00:00	2026-12-17 00:00:00	0.00	2185.00	\N	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5006	1	25006	1003	A	0	0	2	1	3	10	\N	1	901	901	1	2026-12-16 00:00:00	2026-12-17 00:00:00	25.00	2222.00	Entregar pela doca 2	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5007	1	25007	1004	A	0	0	2	1	4	10	\N	1	901	901	9	2026-12-16 00:00:00	2026-12-17 00:00:00	25.00	2259.00	Entregar pela doca 2	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5008	1	25008	1004	A	0	0	1	1	1	10	\N	1	901	901	9	2026-12-16 00:00:00	2026-12-17 00:00:00	0.00	2296.00	\N	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5009	1	25009	1005	A	0	0	2	1	2	10	\N	1	901	901	0	2026-12-16 00:00:00	2026-12-17 00:00:00	25.00	4791.50	Entregar pela doca 2	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5010	1	25010	1005	A	0	0	1	1	3	10	\N	1	901	901	0	2026-12-16 00:00:00	2026-12-17 00:00:00	0.00	4810.00	\N	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5011	1	25011	1006	A	0	0	2	1	4	10	\N	1	901	901	9	2026-12-16 00:00:00	2026-12-17 00:00:00	25.00	1507.00	Entregar pela doca 2	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5012	1	25012	1007	A	0	0	2	1	1	10	\N	1	901	901	0	2026-12-16 00:00:00	2026-12-17 00:00:00	25.00	1544.00	Entregar pela doca 2	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5013	1	25013	1008	F	0	0	2	1	2	10	\N	1	901	901	0	2026-12-16 00:00:00	2026-12-17 00:00:00	25.00	1581.00	Entregar pela doca 2	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5014	1	25014	1008	F	0	0	1	1	3	10	\N	1	901	901	0	2026-12-16 00:00:00	2026-12-17 00:00:00	0.00	1618.00	\N	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5015	1	25015	1009	F	0	0	2	1	4	10	\N	1	901	901	0	2026-12-16 00:00:00	2026-12-17 00:00:00	25.00	1655.00	Entregar pela doca 2	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5016	1	25016	1009	F	0	0	1	1	1	10	\N	1	901	901	0	2026-12-16 00:00:00	2026-12-17 00:00:00	0.00	1692.00	\N	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5017	1	25017	1010	A	0	0	2	1	2	10	\N	1	901	901	0	2026-12-16 00:00:00	2026-12-17 00:00:00	25.00	1729.00	Entregar pela doca 2	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5018	2	25018	1011	A	0	0	2	1	3	10	\N	1	901	901	0	2026-12-16 00:00:00	2026-12-17 00:00:00	25.00	1766.00	Entregar pela doca 2	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5019	2	25019	1011	A	0	0	1	1	4	10	\N	1	901	901	0	2026-12-16 00:00:00	2026-12-17 00:00:00	0.00	1803.00	\N	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5020	2	25020	1012	A	0	0	2	1	1	10	\N	1	901	901	0	2026-12-16 00:00:00	2026-12-17 00:00:00	25.00	1840.00	Entregar pela doca 2	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5021	1	25021	1020	A	0	0	1	1	2	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	1776.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5022	1	25022	1030	F	0	0	1	1	3	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	2100.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5023	1	25023	1030	F	0	0	1	1	3	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	2100.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5024	1	25024	1030	F	0	0	1	1	3	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	2100.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5025	1	25025	1030	F	0	0	1	1	3	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	2100.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5026	1	25026	1030	F	0	0	1	1	3	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	2100.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5027	1	25027	1030	F	0	0	1	1	3	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	2100.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5028	1	25028	1030	F	0	0	1	1	3	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	2100.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5029	1	25029	1030	F	0	0	1	1	3	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	2100.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5030	1	25030	1040	F	0	0	2	1	4	10	\N	1	901	901	\N	2026-12-15 00:00:00	\N	\N	1750.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-15 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5101	1	25101	1050	A	0	0	1	1	2	10	\N	1	901	901	0	2026-12-16 00:00:00	2026-12-17 00:00:00	\N	5550.00	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5102	1	25102	1050	A	0	0	1	1	4	10	\N	1	901	901	0	2026-12-16 00:00:00	2026-12-17 00:00:00	\N	3700.00	\N	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5601	1	25601	1060	A	0	1	1	1	2	10	\N	1	901	901	9	2026-12-16 00:00:00	2026-12-17 00:00:00	\N	1650.00	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	<varia>
5602	1	25602	1060	A	0	1	1	1	4	10	\N	1	901	901	9	2026-12-16 00:00:00	2026-12-17 00:00:00	\N	1100.00	\N	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	<varia>
5651	1	25651	1065	A	0	1	1	1	1	10	\N	1	901	901	0	2026-12-16 00:00:00	2026-12-17 00:00:00	0.00	13750.00	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	<varia>
5652	1	25652	1065	A	0	1	1	1	3	10	\N	1	901	901	0	2026-12-16 00:00:00	2026-12-17 00:00:00	120.00	16500.00	\N	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	<varia>
5661	1	25661	1066	A	0	1	1	66	3	10	\N	1	901	901	9	2026-12-15 00:00:00	2026-12-17 00:00:00	\N	16500.00	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-15 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	<varia>
5701	4	25701	\N	A	0	1	1	1	2	10	\N	1	901	901	0	2026-12-16 00:00:00	2026-12-18 00:00:00	\N	1375.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	<varia>
5702	4	25702	\N	A	0	1	1	1	3	10	\N	1	901	901	0	2026-12-16 00:00:00	2026-12-18 00:00:00	\N	825.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	<varia>
5703	4	25703	\N	A	0	1	1	1	4	10	\N	2	901	901	1	2026-12-17 00:00:00	2026-12-19 00:00:00	\N	1100.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	<varia>
5704	4	25704	\N	A	0	0	1	1	3	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	990.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	Entregar pela manhã, doca 2.	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	<varia>
5710	4	25710	\N	E	0	0	1	1	2	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-19 00:00:00	\N	825.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 08:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5711	4	25711	\N	A	0	0	1	1	3	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	687.50	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 08:30:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5712	4	25712	\N	A	0	0	1	1	4	10	\N	2	901	901	1	2026-12-17 00:00:00	2026-12-20 00:00:00	\N	507.95	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	12.50	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 09:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5713	4	25713	\N	C	0	0	1	1	2	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	275.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 10:00:00	\N	\N	2026-12-17 09:15:00	\N	\N	\N	DEMO	DEMO	\N	\N	DEMO	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5714	4	25714	\N	F	0	0	1	1	3	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-17 00:00:00	\N	1100.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	\N	\N	\N	2026-12-17 00:00:00	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 07:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5715	4	25715	\N	R	0	0	1	1	4	10	\N	2	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	330.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 07:40:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5716	4	25716	\N	A	0	0	1	1	2	10	1	1	901	901	0	2026-12-17 00:00:00	2026-12-19 00:00:00	\N	263.84	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 11:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5720	4	25720	\N	E	0	0	1	1	2	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-19 00:00:00	\N	390.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 12:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
5730	4	25730	\N	E	0	0	1	1	2	10	\N	1	906	901	0	2026-12-17 00:00:00	2026-12-19 00:00:00	\N	3598.58	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	100.000	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 13:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
5735	4	25735	\N	E	0	0	1	41	2	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-19 00:00:00	\N	750.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 12:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	<varia>
5790	5	25790	\N	A	0	0	1	1	5790	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	881.88	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	35.0000	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 08:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	Doca 3.	\N	\N	\N	Cliente recebe até as 11h.	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5791	5	25791	\N	A	0	0	1	1	5791	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-19 00:00:00	\N	7893.51	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	0.0000	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 09:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5792	2	25792	\N	A	0	0	1	1	5790	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	569.20	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	0.0000	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 08:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5793	2	25793	\N	A	0	0	1	1	5791	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	144.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	0.0000	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 08:20:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5801	1	25801	1080	A	0	0	1	1	1	10	\N	1	901	901	0	2026-12-16 00:00:00	2026-12-17 00:00:00	\N	3700.00	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5802	1	25802	1080	A	0	0	1	1	2	10	\N	1	901	901	0	2026-12-16 00:00:00	2026-12-17 00:00:00	\N	2220.00	\N	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5851	5	25851	1087	A	0	0	1	1	31	30	\N	1	901	8502	0	2026-12-16 00:00:00	2026-12-17 00:00:00	\N	6695.00	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5861	6	25861	1088	A	0	0	1	1	31	30	\N	1	901	8502	0	2026-12-16 00:00:00	2026-12-17 00:00:00	\N	6695.00	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5921	4	25921	\N	A	0	0	1	1	2	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	275.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 08:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
5922	4	25922	9221	A	0	0	1	1	3	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	330.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 08:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5923	4	25923	\N	A	0	0	1	1	4	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	220.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 08:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
5924	4	25924	\N	C	0	0	1	1	86122	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	550.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 09:00:00	\N	\N	2026-12-17 08:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	DEMO	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5925	4	25925	\N	A	0	0	1	1	86122	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	330.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 09:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	5924	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5926	4	25926	\N	A	0	0	1	1	86121	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	220.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 09:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	5924	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5927	4	25927	\N	A	0	0	1	1	86123	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	600.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 07:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5928	4	25928	\N	A	0	0	1	1	86123	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	300.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 10:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
5929	4	25929	\N	A	0	0	1	1	86122	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	1500.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 10:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
5941	4	25941	\N	E	0	0	5	1	2	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	302.50	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 08:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	P	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	b5d8a2c4-0f3e-4d7a-9b61-25941	https://cielolink.com.br/25941	\N	302.50	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5942	4	25942	\N	F	0	0	1	1	3	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	165.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 08:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5943	4	25943	\N	A	0	0	1	1	2	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	247.50	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 08:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5944	4	25944	\N	A	0	0	1	1	3	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	385.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 08:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5945	4	25945	\N	A	0	0	5	1	2	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	275.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 08:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
5951	1	25951	1095	F	0	0	2	1	3	10	\N	1	901	901	0	2026-12-16 00:00:00	2026-12-17 00:00:00	\N	1200.00	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5952	1	25952	1096	F	0	0	2	1	4	10	\N	1	901	901	0	2026-12-16 00:00:00	2026-12-17 00:00:00	\N	2400.00	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5961	4	25961	\N	A	0	0	1	991	2	10	1	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	687.50	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5962	4	25962	\N	A	0	0	1	991	3	10	1	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	742.50	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5963	4	25963	\N	A	0	0	1	991	2	10	2	1	901	901	0	2026-12-17 00:00:00	2026-12-19 00:00:00	\N	797.50	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	F	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5964	4	25964	\N	A	0	0	1	991	86141	10	1	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	660.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5966	4	25966	\N	A	0	0	1	991	3	990	1	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	632.50	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5967	4	25967	\N	A	0	0	1	991	3	990	1	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	687.50	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5971	4	25971	5981	A	0	0	1	991	2	10	1	1	901	901	0	2026-12-07 00:00:00	2026-12-17 00:00:00	\N	577.50	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-07 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5972	4	25972	5982	A	0	0	1	991	3	10	1	1	901	901	0	2026-09-17 00:00:00	2026-09-18 00:00:00	\N	632.50	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-09-17 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5973	44	25973	5983	A	0	0	1	991	2	10	\N	1	901	901	0	2026-12-16 00:00:00	2026-12-17 00:00:00	\N	687.50	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5981	4	25981	\N	A	0	0	1	1	86132	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	1155.00	\N	\N	\N	\N	1	\N	\N	\N	OC-4471	\N	0.00	\N	\N	35.0000	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 08:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	98132	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	Loja Centro	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
5982	4	25982	\N	A	0	0	1	42	86136	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-20 00:00:00	\N	550.00	\N	\N	\N	\N	\N	\N	\N	\N	S/N	\N	7.00	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	86132	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 09:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	Mercadoria entregue na Loja Centro por conta e ordem de Frigo Manaus Distribuidora Ltda.	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
5986	44	25986	5985	A	0	0	1	991	2	10	\N	1	901	901	0	2026-12-15 00:00:00	2026-12-17 00:00:00	\N	605.00	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-15 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5987	44	25987	5985	A	0	0	1	991	3	10	\N	1	901	901	0	2026-12-15 00:00:00	2026-12-17 00:00:00	\N	660.00	\N	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-15 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5991	44	25991	\N	A	0	0	1	991	2	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	742.50	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5992	44	25992	\N	E	0	0	1	991	3	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	605.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	F	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5993	44	25993	\N	A	0	0	1	991	2	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-19 00:00:00	\N	660.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
5994	44	25994	\N	A	0	0	1	992	3	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	715.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
5996	4	25996	\N	A	0	0	1	46	86151	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-20 00:00:00	\N	900.00	\N	\N	\N	\N	\N	\N	\N	\N	S/N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 09:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
5997	4	25997	\N	E	0	0	1	46	86151	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-20 00:00:00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	S/N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 09:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
6051	45	26051	\N	E	0	0	1	1	2	10	\N	1	901	901	0	2026-12-17 00:00:00	2026-12-18 00:00:00	\N	838.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
6052	45	26052	\N	A	0	0	1	1	2	10	\N	1	901	901	0	2026-12-16 00:00:00	2026-12-17 00:00:00	\N	270.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
6053	45	26053	\N	F	0	0	1	1	2	10	\N	1	901	901	0	2026-12-10 00:00:00	2026-12-11 00:00:00	\N	299.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-10 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
7201	1	27201	1072	F	0	0	1	1	1	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	6937.50	\N	\N	\N	\N	\N	\N	\N	\N	\N	Entregar pela doca 2 ate as 14h	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
7202	1	27202	1072	F	0	0	1	1	14	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	1387.50	SHIPMENT PORT OF SANTOS, VESSEL MSC AURORA, CONTAINER MSKU 7201-4. CARGO KEPT FROZEN AT -18C FROM PLANT TO VESSEL; PRE-SHIPMENT INSPECTION DONE.	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
7501	2	27501	1075	F	0	0	1	1	21	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	900.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
7502	2	27502	1075	F	0	0	1	1	21	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	1800.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
7503	2	27503	1075	C	0	0	1	1	21	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	2700.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
7601	6	27601	1076	F	0	0	1	1	3	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	7400.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	Entregar pela doca 2 ate as 14h	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
7701	7	27701	1110	F	0	0	1	1	21	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	1350.00	ENTREGAR NA SEDE DA FAZENDA	\N	\N	\N	\N	\N	\N	\N	OC-881	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
7702	7	27702	1110	F	0	0	1	1	21	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	1350.00	ENTREGAR NA SEDE DA FAZENDA	\N	\N	\N	\N	\N	\N	\N	OC-882	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
8501	3	38501	1085	F	0	0	1	30	13	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	1900.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
8502	3	38502	1085	F	0	0	1	30	13	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	2000.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
8503	3	38503	1085	F	0	0	1	30	13	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	2100.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
8504	3	38504	1086	F	0	0	1	30	13	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	1900.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
8505	3	38505	1086	F	0	0	1	30	13	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	2000.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
8881	18	68881	1880	F	0	0	1	30	13	10	\N	\N	\N	\N	\N	2026-12-16 00:00:00	2026-12-18 08:00:00	\N	1350.00	\N	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1880	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
8882	18	68882	1880	F	0	0	1	30	1880	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	2026-12-18 08:00:00	\N	1450.00	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
8883	18	68883	1881	F	0	0	1	30	13	10	\N	\N	\N	\N	\N	2026-12-16 00:00:00	2026-12-18 08:00:00	\N	1550.00	\N	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1880	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
8901	3	38901	1089	A	0	0	1	30	13	10	\N	1	901	8502	0	2026-12-16 00:00:00	2026-12-17 00:00:00	\N	4364.25	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
8902	3	38902	1089	A	0	0	1	30	3	10	\N	1	901	8501	0	2026-12-16 00:00:00	2026-12-17 00:00:00	\N	2775.00	\N	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
8961	3	38961	1165	F	0	0	1	30	13	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	1900.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
8962	3	38962	1165	F	0	0	1	30	13	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	2100.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
91341	3	\N	\N	A	0	0	91341	\N	91341	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
91342	3	\N	\N	A	0	0	91342	\N	91342	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
9181	3	48181	1093	F	0	0	1	30	13	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	2200.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
9182	3	48182	1094	F	0	0	1	30	13	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	2300.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
9183	3	48183	1094	F	0	0	1	30	13	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	2400.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
9191	3	39191	1091	F	0	0	1	30	13	10	\N	1	901	901	\N	2026-12-16 00:00:00	\N	\N	2400.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	\N	DEMO	DEMO	\N	\N	\N	\N	\N	\N	\N	1	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	<varia>	\N
97501	1	97501	97501	F	0	0	1	1	4	10	\N	\N	\N	\N	\N	2026-12-10 00:00:00	\N	\N	4850.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
97502	1	97502	97501	F	0	0	1	1	4	10	\N	\N	\N	\N	\N	2026-12-10 00:00:00	\N	\N	1200.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
97503	1	97503	97501	F	0	0	1	1	4	10	\N	\N	\N	\N	\N	2026-12-10 00:00:00	\N	\N	2600.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
97504	1	97504	\N	F	0	0	1	1	4	10	\N	\N	\N	\N	\N	2026-12-14 00:00:00	\N	\N	1900.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
97505	1	97505	97501	F	0	0	1	97501	4	10	\N	\N	\N	\N	\N	2026-12-10 00:00:00	\N	\N	300.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
97601	1	97601	97601	F	0	0	1	1	97601	97601	\N	1	97601	901	\N	2026-12-11 00:00:00	\N	\N	3960.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	I	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	DEMO	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
97602	1	97602	97601	F	0	0	1	1	97601	97601	\N	1	97601	901	\N	2026-12-11 00:00:00	\N	\N	2700.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	I	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	DEMO	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
97603	1	97603	\N	A	0	0	1	1	97601	97601	\N	1	97601	901	\N	2026-12-15 00:00:00	\N	\N	540.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	I	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	DEMO	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
97607	1	97607	97601	F	0	0	1	1	97601	97601	\N	1	97601	901	\N	2026-12-11 00:00:00	\N	\N	2400.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	I	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	DEMO	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
97904	1	4794	\N	F	0	0	\N	979	9870	\N	\N	\N	\N	\N	\N	2026-12-09 00:00:00	\N	\N	6000.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
97905	1	4795	\N	F	0	0	\N	979	9870	\N	\N	\N	\N	\N	\N	2026-12-09 00:00:00	\N	\N	6000.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
99711	1	29711	99711	F	0	0	1	1	99702	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	16450.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
99712	1	29712	99711	F	0	0	1	1	99705	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	7220.52	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
99713	1	29713	99711	F	0	0	1	1	99702	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	11380.01	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
99721	71	29721	99721	F	0	0	1	1	99702	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	1800.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	300.0000	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
99722	71	29722	99721	F	0	0	1	1	99702	\N	\N	\N	\N	\N	\N	2026-12-16 00:00:00	\N	\N	450.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	120.0000	\N	\N	\N	\N	L	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N
\.

-- Data for Name: pedido_distribuicao_rede; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido, codigo_cliente_1, codigo_cliente_2, codigo_cliente_3, codigo_cliente_4, codigo_cliente_5, codigo_cliente_6, codigo_cliente_7, codigo_cliente_8, codigo_cliente_9, codigo_cliente_10, codigo_cliente_11, codigo_cliente_12, codigo_cliente_13, codigo_cliente_14, codigo_cliente_15, codigo_cliente_16, codigo_cliente_17, codigo_cliente_18, codigo_cliente_19, codigo_cliente_20, codigo_cliente_21, codigo_cliente_22, codigo_cliente_23, codigo_cliente_24, codigo_cliente_25, codigo_cliente_26, codigo_cliente_27, codigo_cliente_28, codigo_cliente_29, codigo_cliente_30, codigo_cliente_31, codigo_cliente_32, codigo_cliente_33, codigo_cliente_34, codigo_cliente_35, codigo_cliente_36, codigo_cliente_37, codigo_cliente_38, codigo_cliente_39, codigo_cliente_40, codigo_cliente_41, codigo_cliente_42, codigo_cliente_43, codigo_cliente_44, codigo_cliente_45, codigo_cliente_46, codigo_cliente_47, codigo_cliente_48, codigo_cliente_49, codigo_cliente_50, quantidade_1, quantidade_2, quantidade_3, quantidade_4, quantidade_5, quantidade_6, quantidade_7, quantidade_8, quantidade_9, quantidade_10, quantidade_11, quantidade_12, quantidade_13, quantidade_14, quantidade_15, quantidade_16, quantidade_17, quantidade_18, quantidade_19, quantidade_20, quantidade_21, quantidade_22, quantidade_23, quantidade_24, quantidade_25, quantidade_26, quantidade_27, quantidade_28, quantidade_29, quantidade_30, quantidade_31, quantidade_32, quantidade_33, quantidade_34, quantidade_35, quantidade_36, quantidade_37, quantidade_38, quantidade_39, quantidade_40, quantidade_41, quantidade_42, quantidade_43, quantidade_44, quantidade_45, quantidade_46, quantidade_47, quantidade_48, quantidade_49, quantidade_50) FROM stdin;
1	5981	86132	86133	86134	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	12.000	10.000	8.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
2	5982	86132	86133	86134	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	6.000	6.000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
\.

-- Data for Name: pedido_integracao; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.pedido_integracao (id_pedido_integracao, sequencial_pedido, integracao, data_integracao, situacao_integracao, situacao_pedido, nome_arquivo) FROM stdin;
5973	5973	PATHFIND	\N	E	\N	\N
\.

-- Data for Name: pedido_transacao_cartao; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.pedido_transacao_cartao (id_pedido_transacao_cartao, sequencial_pedido, data_transacao, bandeira, codigo_autorizacao, valor) FROM stdin;
\.

-- Data for Name: permissao_analise_credito; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.permissao_analise_credito (codigo_empresa, usuario, solicitar_credito) FROM stdin;
4	DEMO	1
\.

-- Data for Name: pesagem; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, tara, peso_bruto, cancelado, data_criacao, placa, data_tara, peso_liquido, data_peso_bruto, peso_bruto_parcial, local_pesagem_parcial, local_pesagem_final, uf_placa, observacao) FROM stdin;
6601	1	6601	14500.000	38200.000	0	2026-12-17 00:00:00	ABC1D23	2026-12-17 07:00:00	\N	\N	\N	\N	\N	MS	Entrada doca 3
\.

-- Data for Name: pesagem_desossa; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_lote_entrada, id_registro_abate, data_movimento) FROM stdin;
116501	116501	116501	116501	2026-12-15 07:00:00
116502	116502	116502	116502	2026-12-15 08:00:00
\.

-- Data for Name: pessoa; Type: TABLE DATA; Schema: korva_acad; Owner: korva_owner
COPY korva_acad.pessoa (id_pessoa, nome) FROM stdin;
\.

-- Data for Name: porto; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.porto (sequencial_porto, descricao, uf) FROM stdin;
1	Porto de Santos	SP
2	Porto de Paranaguá	PR
3	Porto de Itajaí	SC
\.

-- Data for Name: praga; Type: TABLE DATA; Schema: korva_agr; Owner: korva_owner
COPY korva_agr.praga (id_praga, nome_vulgar) FROM stdin;
1	BUVA
2	CAPIM-AMARGOSO
\.

-- Data for Name: preco_frete; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.preco_frete (id_preco_frete, codigo_empresa, complemento_cidade, tipo_frete, valor_frete, valor_pedagio) FROM stdin;
99701	1	DOURADOS - SAO PAULO	1	85.30	42.50
99702	1	DOURADOS - SAO PAULO	2	120.00	96.00
99703	1	DOURADOS - CUIABA	3	95.00	61.20
\.

-- Data for Name: preco_frete_destino_frota; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.preco_frete_destino_frota (id_preco_frete_destino_frota, id_preco_frete_destino_item, codigo_tipo, valor) FROM stdin;
65	65	65	0.1800
\.

-- Data for Name: preco_frete_destino_item; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.preco_frete_destino_item (id_preco_frete_destino_item, id_calculo_frete, id_setor_entrega, tipo_valor) FROM stdin;
65	65	\N	P
\.

-- Data for Name: preco_frete_faixa_kg; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.preco_frete_faixa_kg (id_preco_frete_faixa_kg, id_preco_frete_destino_frota, peso_inicial, peso_final, valor) FROM stdin;
\.

-- Data for Name: preco_frete_faixa_km; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.preco_frete_faixa_km (id_preco_frete_faixa_km, id_preco_frete_destino_item, faixa_km_inicial, faixa_km_final, fator, tipo, valor_bonus_km, valor_bonus_km_peso, peso_maximo) FROM stdin;
\.

-- Data for Name: preferencia_usuario; Type: TABLE DATA; Schema: korva; Owner: korva_owner
COPY korva.preferencia_usuario (id_preferencia_usuario, username, form, preferencia) FROM stdin;
\.

-- Data for Name: processo_compra; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.processo_compra (ano_processo, numero_processo) FROM stdin;
2026	96501
\.

-- Data for Name: processo_notificacao; Type: TABLE DATA; Schema: korva; Owner: korva_owner
COPY korva.processo_notificacao (id_processo_notificacao, remetente_default) FROM stdin;
1	cobranca@frigorificokorva.com.br
7	expedicao@frigorificotres.com.br
8	transporte@frigorificotres.com.br
\.

-- Data for Name: produto; Type: TABLE DATA; Schema: korva_pdv; Owner: korva_owner
COPY korva_pdv.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, id_classificacao_fiscal) FROM stdin;
1	1001	Picanha bovina resfriada	KG	1
2	1002	Alcatra bovina resfriada	KG	1
3	2001	Linguiça toscana	KG	2
\.

-- Data for Name: produto; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, sequencial_grupo_icms, codigo_linha, descricao_faturamento, descricao_exportacao, codigo_unidade_medida, tipo_frete, quantidade_caixa, embalagem, observacao, substituicao_pis_cofins, substituicao_retencao, valor_unitario_retencao, aliquota_retencao, metodo_conversao_unidade, peso_liquido, codigo_unidade_peso, inf_peso_bruto_fecha_romaneio, tipo_classificacao, id_embalagem, id_classificacao_fiscal, embalagem_individual, quantidade_embalagem, tara_producao, peso_bruto, especie_volume, marca, romaneio_composicao, descricao_certificado, comestivel, sequencial_linha, tipo_unidade_expedicao, forma_expedicao_padrao, permite_carregar_producao_dia, aliquota_ipi, id_tipo_conservacao, tempo_incubacao, principal, forma_movimentacao, codigo_barra, embalagem_coletiva, apuracao_quantidade_expedida, id_integracao_ravex, unidade_medida_indea) FROM stdin;
1	101	Traseiro bovino	\N	1	\N	TRASEIRO BOVINO RESFRIADO	FROZEN BONELESS BEEF 101	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	8201	\N	\N	\N	26.0000	CAIXAS	\N	0	TRASEIRO BOVINO - CARNE BOVINA INSPECIONADA	1	\N	U	L	1	5.00	\N	\N	1	\N	\N	\N	\N	\N	\N
11561	5601	PICANHA BOVINA RESFRIADA	11561	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	U	L	1	\N	11561	\N	1	\N	\N	\N	\N	\N	\N
11562	5602	CONTRAFILÉ BOVINO CONGELADO	11562	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	U	L	1	\N	11562	\N	1	\N	\N	\N	\N	\N	\N
11581	5801	COSTELA BOVINA RESFRIADA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1.0000	\N	\N	\N	\N	\N	\N	\N	\N	1.0000	\N	\N	0	\N	\N	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	5811	\N
11582	5802	LINGUIÇA TOSCANA 5 KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	5.0000	\N	\N	\N	\N	\N	\N	\N	\N	5.2000	\N	\N	0	\N	\N	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	5812	\N
11583	5803	PICANHA BOVINA RESFRIADA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1.0000	\N	\N	\N	\N	\N	\N	\N	\N	1.0200	\N	\N	0	\N	\N	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	KG
2	205	Dianteiro bovino	\N	1	\N	DIANTEIRO BOVINO RESFRIADO COM OSSO	FROZEN BONELESS BEEF 205	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	8201	\N	\N	\N	22.0000	CAIXAS	\N	0	DIANTEIRO BOVINO - CARNE BOVINA INSPECIONADA	1	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
3	310	Costela bovina	\N	1	\N	COSTELA BOVINA RESFRIADA	FROZEN BONELESS BEEF 310	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	8202	\N	\N	\N	\N	CAIXAS	\N	0	COSTELA BOVINA - CARNE BOVINA INSPECIONADA	1	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
5790	5790	Picanha porcionada resfriada	\N	5790	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	1.2000	KG	\N	\N	\N	5790	\N	\N	\N	1.2600	\N	\N	0	\N	\N	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
5791	5791	Alcatra porcionada resfriada	\N	5790	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	1.5000	KG	\N	\N	\N	5790	\N	\N	\N	1.5800	\N	\N	0	\N	\N	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
5792	5792	Costela janela congelada cx 20 kg	\N	5790	\N	\N	\N	CX	\N	\N	\N	\N	\N	\N	\N	\N	\N	20.0000	\N	\N	\N	\N	5790	\N	\N	\N	21.0000	\N	\N	0	\N	\N	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
5793	5793	Fraldinha resfriada	\N	5790	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	1.1000	KG	\N	\N	\N	5790	\N	\N	\N	1.1600	\N	\N	0	\N	\N	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
5794	5794	Linguiça toscana resfriada	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	1.0000	KG	\N	CCO	\N	\N	\N	\N	\N	1.0500	\N	\N	0	\N	\N	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
601	601	Picanha resfriada	6601	\N	\N	\N	FROZEN BONELESS BEEF 601	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	1.2500	\N	\N	\N	\N	6601	\N	1.000	\N	\N	\N	\N	0	\N	\N	1	P	L	1	\N	\N	24.00	1	\N	\N	\N	\N	\N	\N
602	602	Alcatra resfriada	6602	\N	\N	\N	FROZEN BONELESS BEEF 602	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	1.5000	\N	\N	\N	\N	\N	\N	1.000	\N	\N	\N	\N	0	\N	\N	1	P	L	1	\N	\N	24.00	1	\N	\N	\N	\N	\N	\N
603	603	Fígado bovino congelado cx 10 kg	6603	\N	\N	\N	\N	CX	\N	\N	\N	\N	\N	\N	\N	\N	\N	10.0000	\N	\N	\N	\N	\N	\N	1.000	\N	\N	\N	\N	0	\N	\N	2	U	L	1	\N	\N	24.00	1	\N	\N	\N	\N	\N	\N
604	604	Cupim resfriado	6604	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	1.1000	\N	\N	\N	\N	\N	\N	1.000	\N	\N	\N	\N	0	\N	\N	1	P	L	1	\N	\N	24.00	1	\N	\N	\N	\N	\N	\N
605	605	Costela bovina resfriada	6601	\N	\N	\N	FROZEN BONELESS BEEF 601	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	1.2500	\N	\N	\N	\N	6601	\N	1.000	\N	\N	\N	\N	0	\N	\N	1	P	L	1	\N	\N	24.00	1	\N	\N	\N	\N	\N	\N
7501	7501	GLIFOSATO 480 SL	7501	\N	\N	\N	FROZEN BONELESS BEEF 7501	L	\N	1.0000	Litro	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
7502	7502	GLIFOSATO 480 SL CX 5L	7501	\N	\N	GLIFOSATO 480 SL CX 5L	FROZEN BONELESS BEEF 7502	CX	\N	5.0000	Caixa com 5 litros	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	7501	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
7503	7503	ADUBO FOLIAR	7502	\N	\N	ADUBO FOLIAR	FROZEN BONELESS BEEF 7503	L	\N	1.0000	Litro	\N	\N	\N	\N	\N	M	\N	\N	\N	\N	\N	7501	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
8601	8601	CORTE 1	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	CAIXAS	\N	0	PICANHA BOVINO RESFRIADO	1	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
8602	8602	CORTE 2	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	CAIXAS	\N	0	ALCATRA BOVINO RESFRIADO	1	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
8603	8603	CORTE 3	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	CAIXAS	\N	0	CONTRAFILE BOVINO RESFRIADO	1	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
8604	8604	CORTE 4	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	CAIXAS	\N	0	FILE MIGNON BOVINO RESFRIADO	1	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
8605	8605	CORTE 5	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	CAIXAS	\N	0	MAMINHA BOVINO RESFRIADO	1	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
8606	8606	CORTE 6	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	CAIXAS	\N	0	FRALDINHA BOVINO RESFRIADO	1	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
8607	8607	CORTE 7	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	CAIXAS	\N	0	COXAO MOLE BOVINO RESFRIADO	1	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
8608	8608	CORTE 8	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	CAIXAS	\N	0	COXAO DURO BOVINO RESFRIADO	1	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
8609	8609	CORTE 9	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	CAIXAS	\N	0	PATINHO BOVINO RESFRIADO	1	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
8610	8610	CORTE 10	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	CAIXAS	\N	0	LAGARTO BOVINO RESFRIADO	1	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
8611	8611	CORTE 11	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	CAIXAS	\N	0	CUPIM BOVINO RESFRIADO	1	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
8612	8612	CORTE 12	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	CAIXAS	\N	0	MUSCULO BOVINO RESFRIADO	1	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
8613	8613	CORTE 13	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	SACOS	\N	0	\N	0	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
8614	8614	CORTE 14	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	SACOS	\N	0	\N	0	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
8615	8615	CORTE 15	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	SACOS	\N	0	\N	0	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
8616	8616	CORTE 16	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	SACOS	\N	0	\N	0	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
8617	8617	CORTE 17	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	SACOS	\N	0	\N	0	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
8618	8618	CORTE 18	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	SACOS	\N	0	\N	0	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
8619	8619	CORTE 19	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	SACOS	\N	0	\N	0	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
9401	\N	\N	9401	\N	\N	BOI GORDO	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	1	\N	\N
9402	\N	\N	9402	\N	\N	CAIXA PAPELÃO	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.8000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	0	\N	\N
94031	SAL-KG	SAL MINERAL KG	9403	\N	\N	SAL MINERAL KG	\N	KG	\N	1.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
94032	SAL-SC25	SAL MINERAL SACO 25 KG	9403	\N	\N	SAL MINERAL SACO 25 KG	\N	SC	\N	25.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
96305	96305	KIT TEMPEROS	96305	\N	\N	\N	\N	KG	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
96306	96306	SAL DO KIT	96301	\N	\N	\N	\N	KG	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
97601	9761	Kit churrasco (picanha e alcatra)	\N	\N	\N	\N	\N	UN	\N	\N	\N	\N	\N	\N	\N	\N	\N	2.7500	\N	\N	\N	\N	\N	\N	\N	\N	2.7500	\N	\N	0	\N	\N	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
9781	978	Fígado bovino	\N	9781	\N	FIGADO BOVINO CONGELADO	\N	CX	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9781	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
9801	9801	HERBICIDA GLIFOSATO 480 SL 20L	7501	\N	\N	\N	\N	L	\N	\N	\N	LOTE 2026-114 VALIDADE 10/2027 - REGISTRO MAPA 01234 - USO AGRICOLA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
9891	891	Picanha resfriada	9891	1	\N	PICANHA BOVINA RESFRIADA	\N	KG	\N	1.0000	\N	CONSERVAR ENTRE 0 E 4 GRAUS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	9890	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
9892	892	Contrafile resfriado	9892	1	\N	CONTRAFILE BOVINO RESFRIADO	\N	KG	\N	1.0000	\N	CONSERVAR ENTRE 0 E 4 GRAUS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	9890	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
9893	893	Alcatra resfriada	9893	1	\N	ALCATRA BOVINA RESFRIADA	\N	KG	\N	1.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	9890	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
99701	99701	PICANHA BOVINA RESFRIADA	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	U	L	1	\N	99701	\N	1	\N	\N	\N	\N	\N	\N
99702	99702	FIGADO BOVINO CONGELADO	\N	\N	\N	\N	\N	KG	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	U	L	1	\N	99702	\N	1	\N	\N	\N	\N	\N	\N
99721	99721	CONTRAFILE RESFRIADO	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	PA	99721	\N	0.1000	2.000	0.3000	\N	\N	\N	0	\N	\N	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
99722	99722	CARNE INDUSTRIAL CCO	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	CCO	99721	\N	0.1000	2.000	0.3000	\N	\N	\N	0	\N	\N	\N	U	L	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N
\.

-- Data for Name: produto_ean; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.produto_ean (id_produto_ean, codigo_empresa, natureza, codigo_produto, codigo_ean, padrao_codigo_barra) FROM stdin;
116501	3	P	101	7891234567895	13
\.

-- Data for Name: produto_financeiro; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.produto_financeiro (id_produto_financeiro, descricao) FROM stdin;
901	DESCONTO DE DUPLICATAS
902	CONTA GARANTIDA
\.

-- Data for Name: produto_gtin; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.produto_gtin (sequencial_produto, codigo_empresa, padrao, gtin) FROM stdin;
\.

-- Data for Name: propriedade_rural; Type: TABLE DATA; Schema: korva_agr; Owner: korva_owner
COPY korva_agr.propriedade_rural (id_propriedade_rural, nome, uf, endereco, inscricao_estadual, cidade, cep, complemento) FROM stdin;
1	Fazenda Boa Vista	GO	Rodovia GO-174, km 12	\N	Rio Verde	75900-000	Saída pela GO-174, entrar na porteira azul após a ponte
7101	Fazenda Boa Vista	GO	Rod. GO-174 km 12	10.987.654-3	Rio Verde	75901-000	\N
9892	Fazenda Santa Luzia	MS	Rod. MS-080 km 18	28.345.678-1	Campo Grande	79100-000	\N
\.

-- Data for Name: propriedade_rural; Type: TABLE DATA; Schema: korva_coop; Owner: korva_owner
COPY korva_coop.propriedade_rural (id_propriedade_rural, inscricao_produtor, endereco, cidade, cep, uf, bairro, cnpj, inscricao_estadual, telefone, id_entidade) FROM stdin;
7101	\N	Fazenda Boa Vista, Rod. GO-174 km 12	Rio Verde	75901-000	GO	Zona Rural	44556677000186	10.987.654-3	(64) 3622-5500	\N
7102	PR-7730	Sitio Sao Jose, estrada vicinal 4	\N	75902000	\N	\N	\N	\N	\N	\N
9891	110042491114	Sitio Agua Limpa, Estrada do Barreiro km 4	Piraquara	13560-970	SP	\N	\N	\N	\N	\N
\.

-- Data for Name: propriedade_rural; Type: TABLE DATA; Schema: korva_pdv; Owner: korva_owner
COPY korva_pdv.propriedade_rural (id_propriedade_rural, id_cliente, nome, cnpj, inscricao_estadual, endereco, numero, bairro, codigo_ibge_cidade, cidade, uf, cep, fone) FROM stdin;
\.

-- Data for Name: propriedade_rural; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.propriedade_rural (id_propriedade_rural, descricao, endereco, numero, bairro, cep, inscricao_produtor, id_entidade, cpf_cnpj, cnpj_propriedade, nirf, numero_car, id_pecuarista, telefone) FROM stdin;
116501	Fazenda Santa Rita	\N	\N	\N	79950-000	\N	116501	\N	\N	5432167-0	MS-5005707-0A1B	\N	\N
96501	Fazenda Campo Bom	\N	\N	\N	\N	\N	96501	\N	\N	\N	\N	96501	\N
98501	Fazenda Campo Alegre	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	98501	\N
99352	Fazenda Boa Esperança	\N	\N	\N	\N	283.456.789	99352	\N	\N	\N	\N	\N	\N
99701	FAZENDA BOA VISTA	ESTRADA DA BOA VISTA	KM 8	\N	79804970	283001122	99703	529.982.247-25	\N	\N	\N	\N	\N
\.

-- Data for Name: proprietario; Type: TABLE DATA; Schema: korva_fro; Owner: korva_owner
COPY korva_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf, id_integracao_ravex) FROM stdin;
1158	Transportes Ravex Ltda	44555666005817	5802
11584	Transportes Rota Ltda	44555666015880	\N
\.

-- Data for Name: qualidade_carcaca; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) FROM stdin;
116501	MEDIANA
\.

-- Data for Name: quarteio; Type: TABLE DATA; Schema: korva_pcp; Owner: korva_owner
COPY korva_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, banda) FROM stdin;
116501	116501	116501	1
116502	116502	116502	2
\.

-- Data for Name: recebimento_fatura; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, data, usuario, data_criacao, codigo_tipo_baixa, valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido, valor_cotacao, numero_comprovante_retencao, data_pagamento, numero_fatura, observacao, id_movimento_contrato_cambio, conta_acrescimo1, conta_acrescimo2, conta_desconto1, conta_desconto2) FROM stdin;
\.

-- Data for Name: recebimento_fatura_wf; Type: TABLE DATA; Schema: korva_ger; Owner: korva_owner
COPY korva_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber, situacao, data, usuario, data_criacao, codigo_tipo_baixa, valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido, valor_cotacao, numero_comprovante_retencao, data_pagamento, numero_fatura, observacao, id_movimento_contrato_cambio) FROM stdin;
95001	95004	P	2026-12-16 00:00:00	DEMO	2026-12-16 00:00:00	3	2000.00	\N	\N	\N	\N	2000.00	1.000000	\N	\N	FT-77	Aguarda aprovação do gerente	\N
\.

-- Data for Name: recebimento_gado; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data_emissao, valor_frete) FROM stdin;
116501	116501	\N	\N
\.

-- Data for Name: recebimento_titulo; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber, valor_liquido, data, usuario, data_criacao, codigo_tipo_baixa, sequencial_movimento_bancario, valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, moeda_recebimento, valor_cotacao, conta_acrescimo1, conta_acrescimo2, conta_desconto1, conta_desconto2) FROM stdin;
95001	95004	5000.00	2026-12-12 00:00:00	DEMO	2026-12-12 00:00:00	1	1	5000.00	0.00	\N	0.00	\N	1	1.000000	\N	\N	\N	\N
99003	99003	800.00	2026-12-14 00:00:00	DEMO	2026-12-14 00:00:00	1	99003	800.00	0.00	\N	0.00	\N	1	1.000000	\N	\N	\N	\N
\.

-- Data for Name: recebimento_titulo_cheque; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber, data, usuario, data_criacao, codigo_tipo_baixa, valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido, moeda_recebimento, valor_cotacao, conta_acrescimo1, conta_acrescimo2, conta_desconto1, conta_desconto2) FROM stdin;
\.

-- Data for Name: receituario; Type: TABLE DATA; Schema: korva_agr; Owner: korva_owner
COPY korva_agr.receituario (id_receituario, sequencial_produto, id_cultura, id_praga, id_forma_aplicacao, dose, codigo_unidade_dose, codigo_unidade_area, numero_aplicacao, formulacao, concentracao, epoca_aplicacao, intervalo_seguranca, manejo, recomendacao) FROM stdin;
1	7501	1	1	1	3.0000	L	HA	1	CONCENTRADO SOLÚVEL	480 g/L	PRÉ-PLANTIO (DESSECAÇÃO)	NÃO DETERMINADO	Aplicar sobre plantas daninhas em pleno desenvolvimento vegetativo.\nEvitar a deriva: não aplicar com ventos acima de 10 km/h.\nUtilizar bicos de jato plano e volume de calda de 100 a 200 L/ha.\nNão aplicar com previsão de chuva nas 6 horas seguintes.	Utilizar equipamento de proteção individual durante o preparo e a aplicação.\nLavar o equipamento após o uso; não contaminar cursos de água.\nFazer a tríplice lavagem das embalagens vazias e devolvê-las ao posto de recebimento.\nEm caso de intoxicação procurar o médico levando a embalagem, o rótulo ou a bula.
\.

-- Data for Name: recepcao_produto; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, data_recepcao, data_encerramento, sequencial_nota_saida, numero_nota, serie, id_entidade, tipo_documento, numero_romaneio, data_fim_processo, usuario_fim_processo) FROM stdin;
1201	3	N	2026-12-17 09:00:00	2026-12-17 09:40:00	1201	\N	\N	\N	\N	\N	\N	\N
9301	3	\N	2026-12-18 00:00:00	\N	\N	4001	1	99302	N	\N	\N	\N
9321	3	\N	2026-12-15 00:00:00	\N	\N	88321	1	99302	N	77321	\N	\N
\.

-- Data for Name: reduvizo_complementar; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.reduvizo_complementar (id_reduvizo_complementar, integrado, protocolo_integracao, cte_numero, cte_serie, cte_chave_acesso, cte_data_emissao, cte_situacao, cte_xml, cte_log_erros, cte_finalizado) FROM stdin;
95603	1	95603	603	1	50261244555666005655570010000956031400956035	2026-12-17 06:00:00	A	<?xml version="1.0" encoding="UTF-8"?><cteProc xmlns="http://www.portalfiscal.inf.br/cte" versao="4.00"><CTe><infCte Id="CTe50261244555666005655570010000956031400956035" versao="4.00"><ide><cUF>50</cUF><nCT>603</nCT></ide><emit><CNPJ>44555666005655</CNPJ><xNome>TRANSPORTES SERRA AZUL LTDA</xNome></emit><vPrest><vTPrest>120.00</vTPrest></vPrest></infCte></CTe><protCTe versao="4.00"><infProt><chCTe>50261244555666005655570010000956031400956035</chCTe><cStat>100</cStat></infProt></protCTe></cteProc>	\N	0
\.

-- Data for Name: regiao_especie_cobranca; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.regiao_especie_cobranca (sequencial_regiao_venda, id_especie_cobranca) FROM stdin;
\.

-- Data for Name: regiao_representante; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.regiao_representante (codigo_representante, sequencial_regiao_venda) FROM stdin;
10	1
10	2
97601	1
\.

-- Data for Name: regiao_usuario; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.regiao_usuario (username, sequencial_regiao_venda) FROM stdin;
DEMO	1
DEMO	2
\.

-- Data for Name: regiao_venda; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.regiao_venda (sequencial_regiao_venda, descricao, nome, sequencial_setor_venda) FROM stdin;
1	Capital	Capital	\N
1880	Região Centro-Oeste	CENTRO-OESTE	\N
2	Interior	Interior	\N
\.

-- Data for Name: registro_abate; Type: TABLE DATA; Schema: korva_pec; Owner: korva_owner
COPY korva_pec.registro_abate (id_registro_abate, codigo_empresa, id_lote_abate, id_carcaca_pesagem, id_qualidade_carcaca, sequencia_abate, sexo, numero_dentes) FROM stdin;
116501	3	116501	116501	116501	7	M	2
116502	3	116501	116502	116501	8	F	4
\.

-- Data for Name: reinf_processo; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.reinf_processo (id_reinf_processo, codigo_empresa, codigo_tipo_processo, numero_processo, data_inicio_validade, data_fim_validade) FROM stdin;
9444	3	2	50012345620248260100	2024-01-01	\N
9445	1	1	10000000000000000001	2024-01-01	\N
\.

-- Data for Name: reinf_processo_suspensao; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.reinf_processo_suspensao (id_reinf_processo_suspensao, id_reinf_processo, codigo_suspensao, codigo_indicativo_suspensao, data_decisao) FROM stdin;
9444	9444	1	01	2024-03-05
9445	9445	1	03	2024-02-01
\.

-- Data for Name: relacionamento_entidade; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) FROM stdin;
99352	9351
99701	1
99702	1
99703	1
99704	1
99705	1
\.

-- Data for Name: relacionamento_retencao_iva; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.relacionamento_retencao_iva (id_relacionamento_retencao_iva, id_comprovante_retencao_iva, sequencial_titulo_pagar) FROM stdin;
\.

-- Data for Name: relacionamento_titulo_pagar; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.relacionamento_titulo_pagar (id_relacionamento_titulo_pagar, sequencial_titulo_pagar, sequencial_pedido, sequencial_nota_saida) FROM stdin;
\.

-- Data for Name: relacionamento_titulo_receber; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber, sequencial_pedido, sequencial_nota_saida, titulo_adiantamento, id_venda_pdv) FROM stdin;
104102	104102	5014	9002	0	\N
104501	104501	7501	7501	0	\N
104502	104502	7502	7502	0	\N
173211	173211	17321	17321	0	\N
173212	173212	17321	17321	0	\N
173213	173213	17321	17321	0	\N
173214	173214	17321	17321	0	\N
173215	173215	17321	17321	0	\N
173216	173216	17321	17321	0	\N
173217	173217	17321	17321	0	\N
173311	173311	17331	17331	0	\N
173312	173312	17331	17331	0	\N
173313	173313	17331	17331	0	\N
173314	173314	17331	17331	0	\N
173315	173315	17331	17331	0	\N
7701	7701	7701	7701	0	\N
7702	7702	7702	7702	0	\N
97501	97501	97501	97501	0	\N
97502	97502	97501	97501	0	\N
97503	97503	97503	97503	0	\N
97504	97504	97504	97504	0	\N
97601	97601	97601	97601	0	\N
97602	97602	97602	97602	0	\N
97607	97607	97607	97607	0	\N
990011	990011	\N	99001	0	\N
990012	990012	\N	99001	0	\N
990021	990021	\N	99002	0	\N
990031	990031	\N	99003	0	\N
990032	990032	\N	99003	0	\N
990033	990033	\N	99003	0	\N
990034	990034	\N	99003	0	\N
99005	99005	5022	9005	0	\N
99006	99006	5023	9006	0	\N
991221	991221	\N	99011	0	\N
991222	991222	\N	99011	0	\N
991223	991223	\N	99011	0	\N
991224	991224	\N	99011	0	\N
991225	991225	\N	99011	0	\N
991226	991226	\N	99011	0	\N
991241	991241	\N	99012	0	\N
991242	991242	\N	99012	0	\N
991243	991243	\N	99012	0	\N
991244	991244	\N	99012	0	\N
991245	991245	\N	99012	0	\N
991261	991261	\N	99013	0	\N
991281	991281	\N	99014	0	\N
991282	991282	\N	99014	0	\N
991283	991283	\N	99014	0	\N
991284	991284	\N	99014	0	\N
991285	991285	\N	99014	0	\N
991286	991286	\N	99014	0	\N
991287	991287	\N	99014	0	\N
991288	991288	\N	99014	0	\N
991289	991289	\N	99014	0	\N
991290	991290	\N	99014	0	\N
991291	991291	\N	99014	0	\N
991301	991301	\N	99015	0	\N
991302	991302	\N	99015	0	\N
991303	991303	\N	99015	0	\N
991561	991561	\N	99016	0	\N
991562	991562	\N	99016	0	\N
991563	991563	\N	99016	0	\N
991571	991571	\N	99017	0	\N
991572	991572	\N	99017	0	\N
991811	991811	\N	99021	0	\N
991812	991812	\N	99021	0	\N
991813	991813	\N	99021	0	\N
991821	991821	\N	99022	0	\N
991822	991822	\N	99022	0	\N
991831	991831	\N	99023	0	\N
991832	991832	\N	99023	0	\N
991841	991841	\N	99024	0	\N
991842	991842	\N	99024	0	\N
991843	991843	\N	99024	0	\N
991844	991844	\N	99024	0	\N
991845	991845	\N	99024	0	\N
991911	991911	\N	99031	0	\N
991912	991912	\N	99031	0	\N
991921	991921	\N	99032	0	\N
991922	991922	\N	99032	0	\N
991923	991923	\N	99032	0	\N
991924	991924	\N	99032	0	\N
991925	991925	\N	99032	0	\N
991931	991931	\N	99033	0	\N
991932	991932	\N	99033	0	\N
991933	991933	\N	99033	0	\N
991934	991934	\N	99033	0	\N
991935	991935	\N	99033	0	\N
991936	991936	\N	99033	0	\N
991937	991937	\N	99033	0	\N
992611	992611	\N	99061	0	\N
992612	992612	\N	99061	0	\N
992613	992613	\N	99061	0	\N
992621	992621	\N	99062	0	\N
992622	992622	\N	99062	0	\N
992623	992623	\N	99062	0	\N
992631	992631	\N	99063	0	\N
\.

-- Data for Name: remessa; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.remessa (sequencial_remessa, numero_remessa, data_remessa) FROM stdin;
41	41	2026-12-11 00:00:00
81	81	2026-12-07 00:00:00
\.

-- Data for Name: representante; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.representante (codigo_representante, id_entidade, id_tipo_comissao, razao_social, nome_fantasia, fone, tipo_agente, venda_padrao, desconto_promocional, desconto_concedido, desconto_especial, percentual_limite_pedido, e_mail) FROM stdin;
10	70100	\N	Carlos Representações	Carlos	\N	\N	V	0	0	0	\N	\N
30	70130	\N	Marcos Agenciamentos	Marcos	\N	\N	\N	0	0	0	\N	\N
97601	97602	1	Marcos Antunes Representações	Marcos Antunes	\N	S	V	1	0	0	\N	\N
990	70003	991	Marchant Repasse Demo	Marchant Demo	\N	\N	\N	0	0	0	\N	\N
\.

-- Data for Name: retorno; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.retorno (sequencial_retorno, data_retorno) FROM stdin;
\.

-- Data for Name: retorno_roteirizador; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.retorno_roteirizador (id_retorno_roteirizador, codigo_empresa, data_importacao, nome_arquivo, situacao) FROM stdin;
\.

-- Data for Name: retorno_roteirizador_inconsis; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.retorno_roteirizador_inconsis (id_inconsistencia, sequencial_romaneio, descricao_inconsistencia, codigo_empresa, data_importacao, sequencial_pedido, placa) FROM stdin;
\.

-- Data for Name: retorno_roteirizador_pedido; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.retorno_roteirizador_pedido (id_retorno_roteirizador_pedido, id_retorno_roteirizador, sequencial_pedido, codigo_empresa, placa, ordem_carregamento) FROM stdin;
77011	7701	5943	4	\N	\N
\.

-- Data for Name: rom_componentes_pag_frete; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.rom_componentes_pag_frete (id_rom_componentes_pag_frete, id_romaneio_pagamento_frete, tipo_componente, valor_componente, descricao) FROM stdin;
\.

-- Data for Name: romaneio; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.romaneio (sequencial_romaneio, sequencial_romaneio_mestre, id_pesagem, codigo_empresa, data, data_saida, situacao, expedido, liberado, local_expedicao, distribuir, transbordo_carga, possui_romaneio_transbordo, observacoes, sequencial_regiao_venda, usuario_visto, codigo_objeto_custo, placa_veiculo, uf_placa, numero_lacre, numero_certificado, sequencial_transportadora, quantidade_gancho, quantidade_gancheira, codigo_veiculo, codigo_motorista, codigo_entregador, codigo_entregador2, nome_motorista, frete, valor_frete, valor_frete_tabela, horario_lacre, numero_container, numero_lacre_agencia, placa_carreta, placa_carreta2, carregamento, id_setor_entrega, id_armazem_exportacao, pagar_descarga, pagar_entrega, despesa_adicional_frete, justificativa_alteracao_frete, usuario_fechamento_frete, data_fechamento_frete, usuario_autorizacao_frete, data_autorizacao_frete, autorizacao_frete_pendente, quantidade_pallet, id_cte_pedido, selo_fiscal_numero, selo_fiscal_digito, selo_fiscal_serie, sequencial_nota_entrada, lacre_navio, lacre_inspecao, codigo_modalidade_frete, valor_descarga, valor_pedagio, valor_seguro, sq_produto_predominante, tipo_carga, cep_inicial, cep_final, data_liberacao_faturamento, usuario_liberacao_faturamento, id_tipo_operacao_transp, status_monitoramento, id_integracao_ravex, id_viagem_monitoramento, diferenca_peso, usuario_liberacao_peso, data_liberacao_peso, justificativa_liberacao_peso, horario_saida, horario_saida_remessa, exportacao, embarcacao, tipo_transporte, arquivo_importado, polyline_roteirizador, protocolo_envio_moni, data_baixa, marca_veiculo, id_viagem_trafegus, xml_envio_monitoramento, xml_retorno_monitoramento, data_envio_monitoramento, usuario_envio_monitoramento, data_cancelamento_moni, usuario_cancelamento_moni, km_inicial, km_final, id_retorno_roteirizador, vale, sobra, em_expedicao, impresso_faturamento, impresso_estoque, nao_possui_bo, nao_possui_cheque, expedicao_palm, conexao_inclusao) FROM stdin;
1001	\N	\N	1	2026-12-17 07:10:00	2026-12-17 00:00:00	A	\N	\N	L	\N	\N	0	Carga 1 - entrega até as 14h	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.1200	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1002	\N	\N	1	2026-12-17 07:20:00	2026-12-17 00:00:00	A	\N	\N	L	\N	\N	0	Carga 2 - entrega até as 14h	1	\N	\N	QWE4R56	MS	\N	\N	1	\N	\N	1	101	102	\N	\N	\N	0.1200	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1003	\N	\N	1	2026-12-17 07:30:00	2026-12-17 00:00:00	A	\N	\N	L	\N	\N	0	Carga 3 - entrega até as 14h	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.1200	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1004	\N	\N	1	2026-12-17 07:40:00	2026-12-17 00:00:00	A	\N	\N	L	\N	\N	0	Carga 4 - entrega até as 14h	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.1200	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1005	\N	\N	1	2026-12-17 07:50:00	2026-12-17 00:00:00	A	\N	\N	L	\N	\N	0	Carga 5 - entrega até as 14h	2	\N	\N	ABC1D23	MS	L-5501	\N	2	\N	\N	2	101	102	\N	\N	\N	0.1200	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 07:50:00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07:45	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1006	\N	\N	1	2026-12-17 08:00:00	2026-12-17 00:00:00	A	\N	\N	L	\N	\N	0	Carga 6 - entrega até as 14h	1	\N	\N	\N	\N	L-5502	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.1200	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1007	\N	\N	1	2026-12-17 08:10:00	2026-12-17 00:00:00	A	\N	\N	L	\N	\N	0	Carga 7 - entrega até as 14h	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.1200	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	SUPERVISOR	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1008	\N	\N	1	2026-12-17 08:20:00	2026-12-17 00:00:00	A	\N	\N	L	\N	\N	0	Carga 8 - entrega até as 14h	1	\N	\N	XYZ9K87	SP	L-5503	\N	1	\N	\N	1	101	102	\N	\N	\N	0.1200	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1009	\N	\N	1	2026-12-17 08:30:00	2026-12-17 00:00:00	A	\N	\N	L	\N	\N	0	Carga 9 - entrega até as 14h	2	\N	\N	ABC1D23	MS	L-5504	\N	2	\N	\N	2	101	102	\N	\N	\N	0.1200	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1010	\N	\N	1	2026-12-17 08:40:00	2026-12-17 00:00:00	C	\N	\N	L	\N	\N	0	Carga 10 - entrega até as 14h	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.1200	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1011	\N	\N	2	2026-12-17 08:50:00	2026-12-17 00:00:00	A	\N	\N	L	\N	\N	0	Carga 11 - entrega até as 14h	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.1200	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1012	\N	\N	2	2026-12-17 09:00:00	2026-12-17 00:00:00	A	\N	\N	L	\N	\N	0	Carga 12 - entrega até as 14h	1	\N	\N	MNB3V21	PR	L-7001	\N	1	\N	\N	1	101	102	\N	\N	\N	0.1200	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1020	1005	\N	1	2026-12-17 09:00:00	\N	A	\N	\N	L	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 09:00:00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07:45	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1030	\N	\N	1	2026-12-17 06:00:00	\N	A	\N	\N	L	\N	\N	0	\N	\N	\N	\N	PLK2J34	MS	L-5599	\N	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1040	\N	\N	1	2026-12-16 08:00:00	\N	A	\N	\N	L	\N	\N	0	\N	\N	\N	\N	ABC1D23	MS	L-5480	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1050	\N	\N	1	2026-12-17 07:30:00	2026-12-17 00:00:00	A	\N	\N	L	\N	\N	0	Carga 50 - entrega até as 16h	1	\N	\N	XYZ9K87	MS	L-5510	\N	1	\N	\N	2	101	102	\N	\N	\N	0.1200	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 07:30:00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	07:45	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1060	\N	\N	1	2026-12-17 08:00:00	2026-12-17 00:00:00	A	\N	\N	L	\N	\N	0	Carga 60 - retira no balcão	1	\N	\N	QWE4R56	MS	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	10:30	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1065	\N	\N	1	2026-12-17 09:00:00	2026-12-17 00:00:00	A	\N	\N	L	\N	\N	0	Carga 65 - frete por conta do emitente	1	\N	\N	ABC1D23	MS	\N	\N	1	\N	\N	1	101	102	\N	\N	E	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1066	\N	\N	1	2026-12-17 10:00:00	2026-12-17 00:00:00	A	\N	\N	L	\N	\N	0	Carga 66 - exportação indireta por formação de lote	1	\N	\N	\N	MS	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	D	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	9	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1072	\N	\N	1	2026-12-17 05:00:00	2026-12-17 00:00:00	A	\N	\N	L	\N	\N	0	Carga 72 - notas pelo número gravado	\N	\N	\N	ZLM1R72	MS	L-7201	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1075	\N	\N	2	2026-12-17 08:00:00	2026-12-17 00:00:00	A	\N	\N	L	\N	\N	0	\N	\N	\N	\N	GOI4A56	GO	\N	\N	2	\N	\N	\N	101	\N	\N	João da Silva	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1076	\N	\N	6	2026-12-17 05:30:00	2026-12-17 00:00:00	A	\N	\N	L	\N	\N	0	Carga 76 - empresa 6	\N	\N	\N	ZLM6Q76	MS	.	\N	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1080	\N	\N	1	2026-12-17 08:00:00	2026-12-17 00:00:00	A	\N	\N	L	C	\N	0	Carga 80 - distribuir entre os clientes do agente	\N	\N	\N	ABC1D23	MS	L-5580	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 00:00:00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	08:15	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1085	\N	\N	3	2026-12-17 06:30:00	\N	A	\N	\N	L	\N	\N	0	Carga 85 - NF-e pelo gerenciador e-Doc	\N	\N	\N	QAZ8E85	MS	L-8500	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1086	\N	\N	3	2026-12-16 15:00:00	\N	A	\N	\N	L	\N	\N	0	Carga 86 - emitida em EPEC	\N	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1087	\N	\N	5	2026-12-17 09:00:00	2026-12-17 00:00:00	A	\N	\N	L	C	\N	0	Carga do marchant - distribuir entre os clientes do agente	\N	\N	\N	ABC1D23	MS	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 00:00:00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	09:00	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1088	\N	\N	6	2026-12-17 09:00:00	2026-12-17 00:00:00	A	\N	\N	L	C	\N	0	Carga do marchant - distribuir entre os clientes do agente	\N	\N	\N	ABC1D23	MS	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	2026-12-17 00:00:00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	09:00	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1089	\N	\N	3	2026-12-17 08:00:00	2026-12-17 00:00:00	A	\N	\N	L	\N	\N	0	Carga 89 - faturar e autorizar pelo gerenciador e-Doc	\N	\N	\N	QAZ8E89	MS	L-8900	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1091	\N	\N	3	2026-12-17 06:45:00	\N	A	\N	\N	L	\N	\N	0	Carga 91 - viagem com CT-e	\N	\N	\N	QAZ9E91	MS	\N	\N	1	\N	\N	\N	101	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1093	\N	\N	3	2026-12-17 07:00:00	\N	A	\N	\N	L	\N	\N	0	Carga 93 - MDF-e	\N	\N	\N	ABC1D23	MS	L-9300	\N	1	\N	\N	\N	101	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1094	\N	\N	3	2026-12-17 07:30:00	\N	A	\N	\N	L	\N	\N	0	Carga 94 - MDF-e com duas NF-e	\N	\N	\N	ABC1D23	MS	L-9400	\N	1	\N	\N	\N	101	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1095	\N	\N	1	2026-12-17 10:00:00	2026-12-17 00:00:00	A	\N	\N	L	\N	\N	0	Carga para agrupar 1	1	\N	\N	XYZ9K87	SP	L-5951	\N	2	\N	\N	2	101	102	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1096	\N	\N	1	2026-12-17 10:00:00	2026-12-17 00:00:00	A	\N	\N	L	\N	\N	0	Carga para agrupar 2	1	\N	\N	XYZ9K87	SP	L-5952	\N	2	\N	\N	2	101	102	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1110	\N	\N	7	2026-12-17 08:00:00	2026-12-17 00:00:00	A	\N	\N	L	\N	\N	0	\N	\N	\N	\N	GOI7B89	GO	\N	\N	2	\N	\N	\N	101	\N	\N	João da Silva	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1156	\N	\N	56	2026-12-17 08:00:00	\N	A	\N	\N	L	\N	\N	0	Carga 1156 - envio Multi CT-e	\N	\N	\N	MCT 1A56	MS	L-1156	\N	1156	\N	\N	11561	1156	\N	\N	\N	\N	\N	\N	\N	\N	\N	MCT2B56	MCT3C56	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1156	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	PR	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	228.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1157	\N	\N	56	2026-12-17 09:00:00	\N	A	\N	\N	L	\N	\N	0	Carga 1157 - Multi CT-e com uma NF-e sem XML	\N	\N	\N	MCT 1A56	MS	L-1157	\N	1156	\N	\N	11561	1156	\N	\N	\N	\N	\N	\N	\N	\N	\N	MCT2B56	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	1156	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	PR	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	228.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1158	\N	\N	58	2026-12-17 08:00:00	\N	A	\N	\N	L	\N	\N	0	Carga 1158 - monitoramento de viagem Ravex	\N	\N	\N	RVX1E58	MS	L-1158	\N	1	\N	\N	1158	1158	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	58001	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	235.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1159	\N	\N	59	2026-12-17 08:00:00	\N	A	\N	\N	L	\N	\N	0	Carga 1159 - monitoramento de viagem Pathfind	\N	\N	\N	MON1F59	MS	L-1159	\N	1	\N	\N	1159	1159	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1160	\N	\N	60	2026-12-17 08:00:00	\N	A	\N	\N	L	\N	\N	0	Carga 1160 - monitoramento de viagem Trafegus	\N	\N	\N	TRF 1G60	MS	L-1160	\N	1160	\N	\N	1160	1160	1161	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	h~u{Bnhzjf@	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1165	\N	\N	3	2026-12-17 07:00:00	\N	A	\N	\N	L	\N	\N	0	Carga 1165 - rastreabilidade dos pedidos	\N	\N	\N	QAZ1F65	MS	L-1165	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1200	\N	\N	3	2026-12-17 07:00:00	\N	A	0	\N	L	\N	\N	0	Carga 1200 - NF-e autorizadas para cancelar	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1210	\N	\N	3	2026-12-17 08:00:00	\N	A	0	\N	L	\N	\N	0	Carga 1210 - refaturamento da NF-e 1201	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1400	\N	\N	3	2026-12-17 07:00:00	\N	A	\N	\N	L	\N	\N	0	Carga 1400 - impressão pelo gerenciador e-Doc	\N	\N	\N	QAZ1E40	MS	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1580	\N	\N	1	2026-12-17 07:00:00	\N	A	\N	\N	L	\N	\N	0	Carga 1580 - notas em formulário	\N	\N	\N	QAZ5F80	SP	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1731	\N	\N	1	2026-12-17 06:00:00	2026-12-17 00:00:00	A	\N	\N	L	\N	\N	0	Carga 1731 - Parovinque	\N	\N	\N	PRV1731	MS	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1732	\N	\N	1	2026-12-17 06:20:00	2026-12-17 00:00:00	A	\N	\N	L	\N	\N	0	Carga 1732 - TeboRuvi	\N	\N	\N	TBR1732	MS	L-1732	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1733	\N	\N	1	2026-12-17 06:40:00	2026-12-17 00:00:00	A	\N	\N	L	\N	\N	0	Carga 1733 - VunoTreb	\N	\N	\N	VNT1733	MS	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1880	\N	\N	18	2026-12-17 07:00:00	\N	A	\N	\N	L	\N	\N	0	Carga 88 - viagem do monitoramento de rotas	1880	\N	\N	RFR1A88	MS	\N	\N	1880	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
1881	1880	\N	18	2026-12-17 07:00:00	\N	A	\N	\N	L	\N	1	0	Carga 88 - transbordo	\N	\N	\N	\N	\N	\N	\N	1880	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
5981	\N	\N	4	2026-12-07 00:00:00	2026-12-07 00:00:00	A	0	\N	L	\N	\N	0	\N	1	DEMO	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
5982	\N	\N	4	2026-09-17 00:00:00	2026-09-17 00:00:00	A	1	\N	L	\N	\N	0	\N	1	DEMO	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
5983	\N	\N	44	2026-12-16 00:00:00	2026-12-16 00:00:00	A	0	\N	L	\N	\N	0	\N	1	DEMO	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
5985	\N	\N	44	2026-12-15 00:00:00	2026-12-15 00:00:00	A	0	\N	L	\N	\N	0	\N	1	DEMO	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
9221	\N	\N	4	\N	\N	A	\N	\N	L	\N	\N	0	\N	\N	\N	\N	RST4A21	\N	LC-0092	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
97501	\N	\N	1	2026-12-11 00:00:00	\N	A	1	\N	L	\N	\N	0	\N	\N	\N	\N	QAB4E21	\N	LC-975011	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
97601	\N	\N	1	2026-12-12 00:00:00	\N	A	1	\N	L	\N	\N	0	\N	\N	\N	\N	RBV2C31	\N	LC-976011	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
99351	\N	\N	3	2026-12-14 00:00:00	\N	A	\N	\N	L	\N	\N	0	\N	\N	\N	\N	SAZ1A23	MS	\N	\N	99351	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
99711	\N	\N	1	2026-12-17 06:30:00	2026-12-17 00:00:00	F	\N	\N	L	\N	\N	0	Carga para São Paulo e Cuiabá	\N	\N	\N	RVA2E47	MS	L-9971	\N	99711	\N	\N	99701	101	\N	\N	\N	C	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	SCANIA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
99721	\N	\N	71	2026-12-17 07:00:00	2026-12-17 00:00:00	F	\N	\N	L	\N	\N	0	\N	\N	\N	\N	RVA2E47	MS	\N	\N	99711	\N	\N	99701	101	\N	\N	\N	E	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	SCANIA	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>
\.

-- Data for Name: romaneio_certificado; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.romaneio_certificado (id_romaneio_certificado, sequencial_romaneio, certificado_sanitario_nacional) FROM stdin;
\.

-- Data for Name: romaneio_divergencia; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.romaneio_divergencia (id_romaneio_divergencia, sequencial_romaneio, tipo, descricao) FROM stdin;
\.

-- Data for Name: romaneio_pagamento_frete; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.romaneio_pagamento_frete (id_romaneio_pagamento_frete, sequencial_romaneio, id_responsavel_pagamento, tipo_pagamento, valor_total_frete, cnpj_epef, codigo_banco, agencia, digito_agencia, chave_pix, valor_contrato, valor_adiantamento, transporte_alto_desempenho, permite_antecipar_adiantamento, antecipacao_parcela) FROM stdin;
\.

-- Data for Name: romaneio_pagamento_prazo; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.romaneio_pagamento_prazo (id_romaneio_pagamento_prazo, id_romaneio_pagamento_frete, data_vencimento, valor_parcela) FROM stdin;
\.

-- Data for Name: romaneio_reduvizo; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.romaneio_reduvizo (id_romaneio_reduvizo, sequencial_romaneio, protocolo_integracao, situacao_carga_reduvizo, mdfe_numero, mdfe_serie, mdfe_chave_acesso, mdfe_data_emissao, mdfe_situacao, mdfe_pdf, situacao_cancelamento, data_cancelamento, motivo_cancelamento, motivo_rejeicao_cancelamento, usuario_cancelamento) FROM stdin;
\.

-- Data for Name: romaneio_vale_pedagio; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.romaneio_vale_pedagio (id_romaneio_vale_pedagio, sequencial_romaneio, fornecedor_cnpj, num_comprovante, responsavel_cnpj, valor, tipo, combinacao_veicular) FROM stdin;
\.

-- Data for Name: rotina_definidor; Type: TABLE DATA; Schema: korva; Owner: korva_owner
COPY korva.rotina_definidor (rotina, direito, excecao) FROM stdin;
korva.grava_cache_cadastro(character varying,character varying,character varying)	\N	pendente: não confere direito nem empresa do chamador
korva.retoma_sessao(uuid)	\N	só toma a chave de uma conexão do próprio session_user que já terminou
korva.segredo(character varying,numeric)	empresa	\N
korva.sessao_atual()	\N	só dá a chave da própria conexão: nada a conferir
korva_fin.pkg_cheque_pre__excluir(numeric)	CANCELAR_LIQUIDACAO	\N
korva_fin.pkg_conversao_receber__cancelar(numeric)	CANCELAR_LIQUIDACAO	\N
korva_fin.pkg_instrucao_titulo__mora_multa_especie(numeric,numeric)	empresa	\N
korva_fin.pkg_liquidacao__cancela_fatura(numeric)	CANCELAR_LIQUIDACAO	\N
korva_fin.pkg_liquidacao__cancela_movimento(numeric)	CANCELAR_LIQUIDACAO	\N
korva_fin.pkg_liquidacao__cancela_titulo_movimento(numeric,numeric)	CANCELAR_LIQUIDACAO	\N
korva_fin.pkg_titulo_pagar__copia_custo_parcela(numeric,numeric)	\N	pendente: não confere direito nem empresa do chamador
korva_fin.pkg_titulo_pagar__custo_titulo_novo(numeric)	empresa	\N
korva_fin.pkg_titulo_receber__exclui_titulo_complementar(numeric)	empresa	\N
korva_fin.pkg_titulo_receber__gera_titulo_complementar(numeric,character varying,numeric,numeric,numeric,numeric,timestamp without time zone,character varying,character varying)	empresa	\N
korva_fin.pkg_titulo_receber__geranossonumero(numeric)	empresa	\N
korva_fis.pkg_mde__documento_destinado(numeric,character varying)	empresa	\N
korva_fis.pkg_mde__manifesto_mde_individual(character varying,character varying,character varying,numeric,character varying)	\N	pendente: não confere direito nem empresa do chamador
korva_fis.pkg_mde__pr_executar_mde(numeric,character varying,character varying,character varying,character varying,character varying,character varying)	\N	pendente: não confere direito nem empresa do chamador
korva_ger.pkg_tabela_rateio_item__incluir_custo_titulo_pagar(numeric,numeric)	\N	pendente: não confere direito nem empresa do chamador
korva_mat.custo_medio(numeric,timestamp without time zone,numeric)	\N	pendente: não confere direito nem empresa do chamador
korva_mat.item_entrada_bem__serie_do_bem()	\N	gatilho: corre na escrita da própria tabela, que o usuário já precisa poder fazer
korva_mat.item_entrada_custo_medio()	\N	gatilho: corre na escrita da própria tabela, que o usuário já precisa poder fazer
korva_mat.nota_entrada_custo_medio()	\N	gatilho: corre na escrita da própria tabela, que o usuário já precisa poder fazer
korva_mat.pkg_integracao_api__grava_token(numeric,character varying,timestamp without time zone)	empresa (korva.segredo), serviço que renova token	\N
korva_mat.pkg_item_entrada__excluir_bem(numeric)	\N	pendente: não confere direito nem empresa do chamador
korva_mat.pkg_item_entrada__gera_item_entrada_bem(numeric,numeric)	\N	pendente: não confere direito nem empresa do chamador
korva_mat.pkg_item_entrada__incluir_bem(numeric,numeric,numeric,character varying,character varying,numeric,numeric,numeric,numeric,numeric,numeric,numeric,numeric,numeric,numeric,character varying,numeric,character varying,character varying,numeric,numeric,numeric,numeric,numeric,numeric,numeric,numeric)	\N	pendente: não confere direito nem empresa do chamador
korva_mat.pkg_item_entrada__proximo_codigo_bem()	\N	pendente: não confere direito nem empresa do chamador
korva_mat.pkg_item_entrada_bem_ciap__gerar_parcela_item_entrada(numeric,numeric,numeric,numeric)	\N	pendente: não confere direito nem empresa do chamador
korva_mat.pkg_lote_validade__gera_lote_validade(numeric,numeric)	\N	pendente: não confere direito nem empresa do chamador
korva_mat.pkg_nota_entrada__autoriza_baixa_divergencia(numeric)	empresa	\N
korva_mat.pkg_nota_entrada__reabertura_permitida(numeric)	\N	pendente: não confere direito nem empresa do chamador
korva_mat.pkg_nota_entrada__validar_nota(numeric)	empresa	\N
korva_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar(numeric,numeric,timestamp without time zone)	\N	pendente: não confere direito nem empresa do chamador
korva_mat.pkg_nota_saida__renumera_titulos(numeric,numeric,numeric,boolean)	empresa	\N
korva_mat.pkg_nota_saida__renumera_titulos_marchant(numeric)	empresa	\N
korva_mat.pkg_nota_saida__renumera_titulos_nota(numeric,numeric)	\N	pendente: não confere direito nem empresa do chamador
korva_mat.pkg_nota_saida__renumera_titulos_romaneio(numeric)	empresa	\N
korva_mat.registra_numero_nota_entrada()	\N	gatilho: registra o número da nota que a escrita da própria tabela dá, que o usuário já precisa poder fazer
korva_mat.registra_numero_nota_saida()	\N	gatilho: registra o número da nota que a escrita da própria tabela dá, que o usuário já precisa poder fazer
korva_nfe.pkg_nota_fiscal__cancela_nota_saida(numeric)	\N	pendente: não confere direito nem empresa do chamador
korva_rh.pkg_funcionario__permite(text)	\N	lê só a ficha do próprio session_user
korva_ven.nota_saida__altera_permitida()	ALTERAR_NOTA_SAIDA	\N
korva_ven.pkg_conta_corrente_produto__quantidade_convertida(numeric,numeric)	\N	pendente: não confere direito nem empresa do chamador
korva_ven.pkg_devolucao_pedido__atualiza_pedido(numeric,numeric,numeric,numeric,character varying,numeric,numeric,numeric)	empresa	\N
korva_ven.pkg_nota_saida__copia_reimpressao(numeric)	empresa	\N
korva_ven.pkg_nota_saida__desfazer_faturamento(numeric,numeric)	empresa	\N
korva_ven.pkg_nota_saida__faturamento(numeric,timestamp without time zone)	\N	pendente: não confere direito nem empresa do chamador
korva_ven.pkg_nota_saida__gera_nota_marchant(numeric,timestamp without time zone)	\N	pendente: não confere direito nem empresa do chamador
korva_ven.pkg_nota_saida__nova_nota(numeric,numeric,numeric,numeric,numeric,numeric,timestamp without time zone,numeric)	empresa	\N
korva_ven.pkg_pedido__alteracao_barrada(numeric)	\N	pendente: não confere direito nem empresa do chamador
korva_ven.pkg_pedido__continua_sem_sintegra(numeric)	empresa	\N
korva_ven.pkg_pedido__gera_pedido_distribuicao_rede(numeric)	empresa	\N
korva_ven.pkg_pedido__grava_historico_cartao(numeric,character varying,timestamp without time zone,timestamp without time zone,numeric,numeric,character varying,character varying,character varying)	empresa	\N
korva_ven.pkg_pedido__habilita_sintegra(numeric,character varying)	LIBERA_PEDIDO_SEM_SINTEGRA, empresa	\N
korva_ven.pkg_pedido__marca_embarque_manual(numeric,character varying)	\N	pendente: não confere direito nem empresa do chamador
korva_ven.pkg_pedido__mover_pedido_empresa(numeric,numeric)	empresa	\N
korva_ven.pkg_pedido__registra_pagamento_cartao(numeric,character varying,character varying,character varying)	empresa	\N
korva_ven.pkg_romaneio__agrupa_pedido(numeric,numeric)	empresa	\N
korva_ven.pkg_romaneio__autoriza_alteracao_frete(numeric,numeric)	PERMITE_FECHAMENTO_FRETE_VENDA, empresa	\N
korva_ven.pkg_romaneio__confirma_inadimplente(numeric,numeric)	PERMITE_CLIENTE_DEV_ROMANEIO, empresa	\N
korva_ven.pkg_romaneio__corte_item(numeric)	empresa	\N
korva_ven.pkg_romaneio__inverte_ordem_carregamento(numeric)	empresa	\N
korva_ven.pkg_romaneio__libera_peso(numeric,character varying)	LIBERA_CARREGAMENTO_DIVERGENTE, empresa	\N
korva_ven.pkg_romaneio__montagem_inclui_pedido(numeric,numeric,numeric,character varying,timestamp without time zone)	empresa	\N
korva_ven.pkg_romaneio__montagem_retira_pedido(numeric,numeric)	empresa	\N
korva_ven.pkg_romaneio__permite_frete()	PERMITE_FECHAMENTO_FRETE_VENDA	\N
korva_ven.pkg_romaneio__refaturamento_pedido(numeric,numeric,numeric)	empresa	\N
korva_ven.pkg_romaneio__usa_confirmacao_inadimplente(numeric,numeric,numeric,character varying)	\N	pendente: não confere direito nem empresa do chamador
korva_ven.pkg_supplier_pay__cancelarfaturamento(numeric)	\N	pendente: não confere direito nem empresa do chamador
korva_ven.pkg_supplier_pay__enviarfaturamento(numeric)	\N	pendente: não confere direito nem empresa do chamador
korva_ven.pkg_supplier_pay__revalidarpreautorizacao(numeric)	\N	pendente: não confere direito nem empresa do chamador
korva_ven.pkg_supplier_pay__solicitarboletos(numeric)	\N	pendente: não confere direito nem empresa do chamador
korva_ven.pkg_tabela_preco__confere_liberacao(numeric,numeric,numeric,numeric,numeric,numeric)	PERMITE_PREC_FORA_FX_LIBERACAO	\N
korva_ven.romaneio__confere_empresas(numeric,numeric)	empresa	\N
korva_ven.romaneio__nome_roteirizador(numeric)	\N	pendente: não confere direito nem empresa do chamador
korva_ven.romaneio__roteirizador(numeric)	\N	pendente: não confere direito nem empresa do chamador
\.

-- Data for Name: safetrace; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.safetrace (id_safetrace, sequencial_romaneio, xml_remessa, data_geracao, usuario_geracao, data_envio, usuario_envio, situacao, enviado_manual) FROM stdin;
\.

-- Data for Name: safetrace_pedido; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.safetrace_pedido (id_safetrace_pedido, sequencial_pedido, xml_remessa, data_geracao, usuario_geracao, situacao, enviado_manual) FROM stdin;
\.

-- Data for Name: secao_comercial; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.secao_comercial (id_secao_comercial, descricao) FROM stdin;
1	Atacado Norte
\.

-- Data for Name: secao_comercial_cliente; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.secao_comercial_cliente (codigo_cliente, id_secao_comercial, sequencial_tabela_preco) FROM stdin;
86136	1	901
\.

-- Data for Name: seguradora; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.seguradora (id_seguradora, nome, utiliza_web_service, codigo_atm, usuario_web_service, senha_web_service, bo_enviar_averbacao_pendente, numero_dia_envio) FROM stdin;
1	PORTO CARGAS SEGUROS (ATM)	1	00052281	korva.demo	atm-demo-senha	1	5
2	SEGURADORA BALCÃO	0	\N	\N	\N	0	0
\.

-- Data for Name: serasa_pefin; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.serasa_pefin (id_serasa_pefin, data_fechamento, usuario_fechamento, numero_remessa) FROM stdin;
\.

-- Data for Name: serasa_pefin_item; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.serasa_pefin_item (id_serasa_pefin_item, sequencial_titulo_receber, data_base, boleto_impresso, nome_arquivo, linha_digitavel, linha_instrucao_1, linha_instrucao_2, linha_instrucao_3, linha_instrucao_4, linha_instrucao_5, linha_instrucao_6, linha_instrucao_7, linha_instrucao_8, local_pagamento, id_serasa_pefin, indicador_tipo_comunicado, valor_boleto, codigo_empresa, data_emissao, data_vencimento, id_especie_cobranca, numero_titulo, numero_titulo_banco, sequencial_titulo_gerado) FROM stdin;
\.

-- Data for Name: serasa_pefin_item_documento; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.serasa_pefin_item_documento (id_serasa_pefin_item, sequencial_titulo_receber) FROM stdin;
\.

-- Data for Name: serie; Type: TABLE DATA; Schema: korva_acad; Owner: korva_owner
COPY korva_acad.serie (id_serie, descricao, id_curso) FROM stdin;
\.

-- Data for Name: setor_entrega; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.setor_entrega (id_setor_entrega, codigo_setor_entrega, descricao, distancia_km) FROM stdin;
\.

-- Data for Name: setor_ocorrencia_devolucao; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.setor_ocorrencia_devolucao (id_setor_ocorrencia_devolucao, descricao) FROM stdin;
97501	Expedição
97502	Comercial
97503	Transporte
\.

-- Data for Name: setup_entidade; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.setup_entidade (id_setup_entidade, username) FROM stdin;
99701	DEMO
99702	SUPERVISOR
\.

-- Data for Name: sigsif_apuracao_abate; Type: TABLE DATA; Schema: korva_pcp; Owner: korva_owner
COPY korva_pcp.sigsif_apuracao_abate (id_sigsif_apuracao_abate, codigo_empresa, data_abate, fechamento_data, situacao) FROM stdin;
1500	3	2026-12-15	2026-12-16 00:00:00	F
\.

-- Data for Name: sigsif_apuracao_abate_lote; Type: TABLE DATA; Schema: korva_pcp; Owner: korva_owner
COPY korva_pcp.sigsif_apuracao_abate_lote (id_sigsif_apuracao_abate, id_lote_abate) FROM stdin;
1500	1500
\.

-- Data for Name: situacao_cliente; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.situacao_cliente (id_situacao_cliente, descricao) FROM stdin;
86101	Venda à vista
901	Normal
97601	Cliente refaturamento
\.

-- Data for Name: situacao_tributaria; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.situacao_tributaria (codigo_situacao_tributaria, diferimento, substituicao_tributaria, descricao, reducao_base_icms, codigo_tipo_reducao, codigo_tipo_tributacao, codigo_tipo_diferimento) FROM stdin;
00	\N	0	TRIBUTADA INTEGRALMENTE	\N	0	\N	\N
000	\N	0	Tributada integralmente	\N	0	1	\N
020	\N	0	Com redução de base de cálculo	\N	1	1	\N
040	\N	0	Isenta	\N	0	2	\N
051	1	0	Diferimento	\N	0	1	\N
090	0	0	Outras	\N	0	3	\N
20	\N	0	COM REDUÇÃO DE BASE DE CÁLCULO	\N	1	\N	\N
\.

-- Data for Name: situacao_tributaria_ipi; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao, operacao, tributado_aliquota_zero) FROM stdin;
00	Entrada com recuperação de crédito	1	E	0
01	Entrada tributada com alíquota zero	1	E	1
02	Entrada isenta	2	E	0
03	Entrada não tributada	2	E	\N
49	Outras entradas	3	E	0
50	Saída tributada	1	S	0
\.

-- Data for Name: situacao_tributaria_pis_cofins; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, tributado_aliquota_zero, operacao, permite_pessoa_fisica, incide_custo_medio, aliq_pis_nao_cumulativo, aliq_pis_cumulativo, aliq_cofins_nao_cumulativo, aliq_cofins_cumulativo, possui_excecao_base_pis_cofins, deduz_icms_base_pis, deduz_icms_base_cofins, deduz_fecp_base_pis, deduz_fecp_base_cofins) FROM stdin;
01	Operação tributável com alíquota básica	1	0	S	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
50	Operação com direito a crédito	1	0	E	0	1	1.6500	0.6500	7.6000	3.0000	\N	\N	\N	\N	\N
70	Operação de aquisição sem direito a crédito	2	0	E	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
73	Operação de aquisição a alíquota zero	1	1	E	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98	Outras operações de entrada	3	0	E	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
\.

-- Data for Name: solicitacao_compra; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.solicitacao_compra (id_solicitacao_compra, id_item_compra, ano_processo, numero_processo, codigo_material, tipo, codigo_almoxarifado, codigo_empenho, codigo_objeto_custo, sequencial_ordem_servico) FROM stdin;
96501	96501	2026	96501	96501	2	96502	96501	96501	\N
\.

-- Data for Name: supplier_pay_solicitacao; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.supplier_pay_solicitacao (id_supplier_pay_solicitacao, id_nota_fiscal, operacao, codigo_transacao, data_criacao, usuario_criacao, enviado) FROM stdin;
\.

-- Data for Name: tabela_pcp; Type: TABLE DATA; Schema: korva_pcp; Owner: korva_owner
COPY korva_pcp.tabela_pcp (id_tabela_pcp, id_familia) FROM stdin;
116501	116501
116502	116502
\.

-- Data for Name: tabela_preco; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.tabela_preco (sequencial_tabela_preco, descricao, codigo_indice, numero_tabela, tipo_preco, tipo_qtde_negociada, variacao_unidade_vendida, id_tipo_tabela, codigo_empresa, cancelado, sequencial_tabela_base) FROM stdin;
901	Tabela Geral	\N	1	UN	I	0	1	\N	0	\N
902	Tabela Prazo	\N	2	CA	I	0	1	\N	0	\N
903	Tabela Atacado	\N	3	CO	I	0	1	\N	0	\N
904	Tabela Suspensa	\N	4	UN	I	0	1	\N	0	\N
905	Tabela Cliente 3	\N	5	UN	I	0	1	\N	0	\N
906	Tabela Mix	\N	6	UN	P	1	1	4	0	\N
97601	Tabela Brasa Viva	\N	976	UN	I	0	\N	1	0	97602
97602	Tabela Base Brasa	\N	977	UN	I	0	\N	1	0	\N
\.

-- Data for Name: tabela_preco_condicao; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.tabela_preco_condicao (sequencial_tabela_preco, sequencial_condicao_pagamento, acrescimo, precisao, limite_desconto) FROM stdin;
902	901	0.0000	2	0.0000
902	902	0.0000	2	0.0000
\.

-- Data for Name: tabela_preco_representante; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante) FROM stdin;
901	10
901	30
902	10
903	10
904	10
906	10
97601	97601
97602	97601
\.

-- Data for Name: tabela_rateio; Type: TABLE DATA; Schema: korva_ger; Owner: korva_owner
COPY korva_ger.tabela_rateio (id_tabela_rateio, descricao) FROM stdin;
96401	OFICINA E FRETES
9681	Abate e desossa
9691	Energia e manutenção
\.

-- Data for Name: tabela_rateio_item; Type: TABLE DATA; Schema: korva_ger; Owner: korva_owner
COPY korva_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho, codigo_objeto_custo, percentual, id_historico) FROM stdin;
96401	96401	96401	\N	60.0000	\N
96402	96401	96402	\N	40.0000	\N
9681	9681	9681	9681	60.0000	\N
9682	9681	9681	9682	40.0000	\N
9691	9691	9691	9681	70.0000	\N
9692	9691	9692	9683	30.0000	\N
\.

-- Data for Name: tabela_sessao; Type: TABLE DATA; Schema: korva; Owner: korva_owner
COPY korva.tabela_sessao (nome) FROM stdin;
korva.clausula_in
korva.korva_session
korva_fin.divergencia_homologacao_boleto
korva_fin.temp_transacao_titulo_pagar
korva_fis.inconsistencia_contabilizacao
korva_ven.temp_remessa_armazenagem
public.work_recebimento
\.

-- Data for Name: tef_operacao; Type: TABLE DATA; Schema: korva_pdv; Owner: korva_owner
COPY korva_pdv.tef_operacao (id_tef_operacao, id_cupom_recebimento, tipo_operacao) FROM stdin;
31031	31031	CRT
\.

-- Data for Name: temp_remessa_armazenagem; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.temp_remessa_armazenagem (codigo_produto, quantidade, unidade, peso, codigo_barras, carga, sequencial_pedido, linha_entrega, sessao) FROM stdin;
\.

-- Data for Name: temp_transacao_titulo_pagar; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.temp_transacao_titulo_pagar (id_transacao_titulo_pagar, sequencial_titulo_pagar, valor_liquido, sessao) FROM stdin;
\.

-- Data for Name: tipo_alcada; Type: TABLE DATA; Schema: korva_ger; Owner: korva_owner
COPY korva_ger.tipo_alcada (id_tipo_alcada, descricao) FROM stdin;
\.

-- Data for Name: tipo_analise_credito; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.tipo_analise_credito (forma_analise_credito, descricao, supplier_envio_nfe_fsda, supplier_logotipo) FROM stdin;
\.

-- Data for Name: tipo_baixa; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, gerar_estorno_comissao, receber, sequencial_conta_corrente, permite_alterar_conta, codigo_historico_bancario, permite_alterar_historico, pagar) FROM stdin;
1	Liquidação bancária	LIQ	0	0	\N	1	\N	1	1
11	Recebimento em banco	B	0	1	1	1	10	1	0
12	Cheque pré-datado	C	0	1	1	1	\N	1	0
13	Recebimento à vista	D	0	1	\N	1	\N	1	0
14	Desconto em folha	F	0	1	\N	1	\N	1	0
15	Cancelamento	N	0	1	\N	1	\N	1	0
16	Conversão em novos títulos	V	0	1	\N	1	\N	1	0
2	Baixa manual	MAN	0	0	\N	1	\N	1	0
3	Fatura	FAT	0	0	\N	1	\N	1	1
\.

-- Data for Name: tipo_baixa_conta_corrente; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.tipo_baixa_conta_corrente (codigo_tipo_baixa, sequencial_conta_corrente) FROM stdin;
11	1
12	1
\.

-- Data for Name: tipo_baixa_especie_cobranca; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.tipo_baixa_especie_cobranca (codigo_tipo_baixa, id_especie_cobranca) FROM stdin;
14	1
\.

-- Data for Name: tipo_baixa_usuario; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.tipo_baixa_usuario (codigo_tipo_baixa, usuario) FROM stdin;
11	DEMO
11	SUPERVISOR
12	DEMO
12	SUPERVISOR
13	DEMO
13	SUPERVISOR
14	DEMO
14	SUPERVISOR
15	DEMO
15	SUPERVISOR
16	DEMO
16	SUPERVISOR
\.

-- Data for Name: tipo_cliente; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.tipo_cliente (sequencial_tipo_cliente, descricao, id_integracao_ravex) FROM stdin;
1158	VAREJO	91
11582	CASA DE CARNES	\N
\.

-- Data for Name: tipo_codbar; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) FROM stdin;
237001	237	BRADESCO - CARTEIRA 09	1
237002	237	BRADESCO - CARTEIRA 26 (SEM REGISTRO)	0
33001	33	SANTANDER - COBRANÇA SIMPLES RCR	1
341001	341	ITAÚ - CARTEIRA 109	1
\.

-- Data for Name: tipo_comissao; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.tipo_comissao (id_tipo_comissao, composicao, percentual) FROM stdin;
991	R	0.0000
\.

-- Data for Name: tipo_conservacao; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.tipo_conservacao (id_tipo_conservacao, descricao) FROM stdin;
11561	RESFRIADO
11562	CONGELADO
99701	RESFRIADO
99702	CONGELADO
\.

-- Data for Name: tipo_contrato; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.tipo_contrato (id_tipo_contrato, descricao, tipo, codigo_fornecedor_tit) FROM stdin;
91341	Locação	\N	\N
96501	Manutenção	\N	\N
\.

-- Data for Name: tipo_credito_cfop; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito) FROM stdin;
1101	1
1102	1
2101	1
2101	2
2102	1
2102	2
3102	1
\.

-- Data for Name: tipo_credito_pis_cofins; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.tipo_credito_pis_cofins (codigo_credito, descricao) FROM stdin;
1	Alíquota Básica
2	Alíquotas Diferenciadas
\.

-- Data for Name: tipo_entidade; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao) FROM stdin;
9351	5	Pecuarista
\.

-- Data for Name: tipo_faturamento; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.tipo_faturamento (id_tipo_faturamento, descricao, porta_impressora) FROM stdin;
3	Venda	LPT1
4	Remessa	LPT2
5	Nota avulsa	LPT3
\.

-- Data for Name: tipo_frota; Type: TABLE DATA; Schema: korva_fro; Owner: korva_owner
COPY korva_fro.tipo_frota (codigo_tipo, descricao, peso_maximo_frota_balancao, peso_minimo_frota_balancao, capacidade_kg, capacidade_m3, id_integracao_ravex) FROM stdin;
11561	CAVALO MECÂNICO	\N	\N	\N	\N	\N
11562	CARRETA FRIGORÍFICA 3 EIXOS	\N	\N	\N	\N	\N
11563	CARRETA FRIGORÍFICA 2 EIXOS	\N	\N	\N	\N	\N
11584	TRUCK FRIGORÍFICO	\N	\N	14000.000	48.000	\N
65	Truck frigorífico	\N	\N	\N	\N	\N
\.

-- Data for Name: tipo_imposto; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, retencao_fonte, incluir_dirf, tipo_aliquota_imp_retencao, aliquota_fixa_imp_retencao, permitir_todas_categorias, base_calculo_cumulativa, gera_titulo_pagar, considera_valor_financeiro, reinf_retencao_previdenciaria, reinf_aliquota_principal, reinf_aliquota_cprb, reinf_aliquota_15_anos, reinf_aliquota_20_anos, reinf_aliquota_25_anos, permitir_aliquotas_diversas) FROM stdin;
1	ICMS	1	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N
11	ISS	1	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N
2	IPI	1	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N
20	IRRF	1	1	1	V	\N	1	0	0	0	\N	\N	\N	\N	\N	\N	\N
21	INSS RETIDO	1	1	0	F	11.0000	1	0	0	0	\N	\N	\N	\N	\N	\N	\N
22	FUNRURAL	1	0	0	V	\N	0	1	0	0	\N	\N	\N	\N	\N	\N	\N
3	PIS	1	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N
4	COFINS	1	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N
5	PIS	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N
6	COFINS	\N	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N	\N	\N
9444	INSS RETIDO (EFD-REINF)	1	\N	\N	\N	\N	1	\N	0	0	1	11.0000	3.5000	4.0000	3.0000	2.0000	0
\.

-- Data for Name: tipo_imposto_categoria_entrada; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.tipo_imposto_categoria_entrada (codigo_tipo_imposto, sequencial_categoria_entrada) FROM stdin;
22	9301
\.

-- Data for Name: tipo_imposto_ret_permitido; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.tipo_imposto_ret_permitido (id_tipo_retencao_irrf, codigo_tipo_imposto) FROM stdin;
1	20
2	20
\.

-- Data for Name: tipo_imposto_titulo; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.tipo_imposto_titulo (id_tipo_imposto_titulo, codigo_tipo_imposto, codigo_empresa, codigo_fornecedor) FROM stdin;
\.

-- Data for Name: tipo_item_efd; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.tipo_item_efd (id_tipo_item_efd) FROM stdin;
\.

-- Data for Name: tipo_operacao_transp; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.tipo_operacao_transp (id_tipo_operacao_transp, codigo_integracao_reduvizo, descricao) FROM stdin;
1156	VENDA	Venda de mercadorias
\.

-- Data for Name: tipo_retencao_irrf; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.tipo_retencao_irrf (id_tipo_retencao_irrf, codigo_retencao, descricao) FROM stdin;
1	1708	Serviços profissionais prestados por pessoa jurídica
2	8045	Comissões e corretagens pagas a pessoa jurídica
\.

-- Data for Name: tipo_tabela; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.tipo_tabela (id_tipo_tabela, descricao, permitir_alterar_preco) FROM stdin;
1	Preço fixo	0
\.

-- Data for Name: titulo_conta_corrente_agente; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.titulo_conta_corrente_agente (id_conta_corrente_agente, sequencial_titulo_receber, codigo_empresa, data_criacao, data_liberacao, status, codigo_representante, codigo_especie_comissao, descricao_especie_comissao, documento, valor_base, aliquota, comissao, tipo_comissao, descricao_tipo_comissao, operacao, sequencial_pedido, codigo_instrucao, descricao_instrucao, sequencial_titulo_pagar, emissao_titulo_pagar, vencimento_titulo_pagar) FROM stdin;
\.

-- Data for Name: titulo_pagar; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao, data_vencimento, valor, codigo_objeto_custo, codigo_empenho, data_vencimento_original, multa, mora_diaria, desconto, data_desconto, data_baixa, valor_pago, usuario_baixa, codigo_tipo_baixa, justificativa, sequencial_especie_titulo, origem, abatimento, despesas, codigo_indice, numero_titulo_banco, numero_recno_dataflex, codigo_usuario, codigo_banco, desconto_diario, juros_multa, juros_mora, valor_juros, sequencial_nota_entrada, finalidade_cheque, finalidade_titulo, codigo_representante, observacao, codigo_cliente, pedido_cheque, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, nosso_numero, ano_nosso_numero, carteira, valor_documento, fator_vencimento, campo_livre, digito_codigo_barra, status_pagfor, data_baixa_pagfor, modalidade_pagamento, finalidade_doc, tipo_documento, tipo_conta, instrucao, valor_carteira, taxa_boleto, usuario_aprovacao_pagto, data_aprovacao_pagto, situacao_aprovacao, id_contrato, documento, usuario_criacao, codigo_empresa_local, usuario_redirecionamento, data_redirecionamento, data_integracao, data_envio, data_criacao, id_integracao_contabil, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, excluir_fluxo_caixa, tipo_desconto, data_fechamento_cambio, valor_fechamento_cambio, compra_gado_aprovada, id_boletim_ocorrencia_dev, id_boletim_ocorrencia_gnre, sequencial_tributacao_entrada, codigo_favorecido, id_cte_viagem, titulo_icms_frete, pagamento_antecipado_liberado, id_adiantamento_fornecedor, sequencial_romaneio, observacao_pagfor, id_conta_corrente_entidade, id_contrato_cambio) FROM stdin;
913411	3	9302	LOC-07/1	2026-11-07 00:00:00	2026-12-07 00:00:00	2500.00	\N	\N	\N	0.00	0.0000	\N	\N	2026-12-07 00:00:00	2500.00	\N	\N	\N	\N	\N	0.00	0.00	\N	\N	\N	\N	\N	0.00	0.0000	0.0000	0.00	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	00	\N	\N	\N	\N	\N	\N	\N	\N	N	91341	\N	\N	\N	\N	\N	\N	\N	<varia>	\N	\N	\N	\N	0	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N
913412	3	9302	LOC-07/2	2026-11-07 00:00:00	2027-01-06 00:00:00	2500.00	\N	\N	\N	0.00	0.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	\N	\N	\N	\N	\N	0.00	0.0000	0.0000	0.00	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	00	\N	\N	\N	\N	\N	\N	\N	\N	N	91341	\N	\N	\N	\N	\N	\N	\N	<varia>	\N	\N	\N	\N	0	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N
913413	3	9302	LOC-07/3	2026-11-07 00:00:00	2027-02-05 00:00:00	2500.00	\N	\N	\N	0.00	0.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	\N	\N	\N	\N	\N	0.00	0.0000	0.0000	0.00	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	00	\N	\N	\N	\N	\N	\N	\N	\N	N	91341	\N	\N	\N	\N	\N	\N	\N	<varia>	\N	\N	\N	\N	0	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N
931701	3	9303	DIFAL-4017	2026-11-01 00:00:00	2026-12-01 00:00:00	119.00	\N	\N	\N	0.00	0.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	\N	\N	\N	\N	\N	0.00	0.0000	0.0000	0.00	9317	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	00	\N	\N	\N	\N	\N	\N	\N	\N	N	\N	\N	\N	\N	\N	\N	\N	\N	<varia>	\N	\N	\N	\N	0	\N	\N	0.0000	\N	\N	\N	931701	\N	\N	0	0	\N	\N	\N	\N	\N
93451	3	9302	NF-4045/1	2026-12-15 00:00:00	2027-01-14 00:00:00	3480.00	\N	\N	2027-01-14 00:00:00	0.00	0.0000	\N	\N	\N	0.00	\N	\N	\N	96	M	0.00	0.00	1	.	\N	\N	\N	0.00	0.0000	0.0000	0.00	9345	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	00	\N	\N	\N	\N	\N	\N	\N	\N	N	\N	\N	DEMO	3	\N	\N	\N	\N	<varia>	\N	\N	\N	\N	0	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N
93611	3	9301	4061	2026-12-16 00:00:00	2027-01-14 00:00:00	100.00	\N	\N	\N	0.00	0.0000	\N	\N	\N	\N	\N	\N	\N	\N	N	0.00	0.00	\N	\N	\N	\N	\N	0.00	0.0000	0.0000	0.00	9361	\N	\N	\N	Pagamento do gado da ordem 9361	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	00	\N	\N	\N	\N	\N	\N	\N	\N	N	\N	\N	\N	3	\N	\N	\N	\N	<varia>	\N	\N	\N	\N	0	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N
96001	1	9601	NF-55120/1	2026-11-27 00:00:00	2027-01-01 00:00:00	8450.00	\N	1	2027-01-01 00:00:00	169.00	2.5350	\N	\N	\N	0.00	\N	\N	\N	96	M	0.00	0.00	1	.	\N	\N	\N	0.00	0.0000	0.0000	0.00	9691	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	00	\N	\N	\N	\N	\N	\N	\N	\N	N	\N	\N	DEMO	1	\N	\N	\N	\N	<varia>	\N	\N	\N	\N	0	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N
96002	1	9602	CT-2026/12	2026-11-12 00:00:00	2026-12-11 00:00:00	3200.00	\N	1	2026-12-11 00:00:00	64.00	0.9600	\N	\N	\N	0.00	\N	\N	\N	97	T	0.00	0.00	1	.	\N	\N	\N	0.00	0.0000	0.0000	0.00	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	00	\N	\N	\N	\N	\N	\N	\N	\N	V	\N	\N	DEMO	1	\N	\N	\N	\N	<varia>	\N	\N	\N	\N	0	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N
96003	1	9601	AD-0091	2026-12-05 00:00:00	2026-12-20 00:00:00	15000.00	\N	1	2026-12-20 00:00:00	300.00	4.5000	\N	\N	\N	0.00	\N	\N	\N	98	A	0.00	0.00	1	.	\N	\N	\N	0.00	0.0000	0.0000	0.00	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	00	\N	\N	\N	\N	\N	\N	\N	\N	A	\N	\N	DEMO	1	\N	\N	\N	\N	<varia>	\N	\N	\N	\N	0	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N
96004	1	9603	DESP-7781	2026-11-07 00:00:00	2026-11-27 00:00:00	640.00	\N	1	2026-11-27 00:00:00	12.80	0.1920	\N	\N	2026-11-29 00:00:00	640.00	DEMO	\N	\N	98	D	0.00	0.00	1	.	\N	\N	\N	0.00	0.0000	0.0000	0.00	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	00	\N	\N	\N	\N	\N	\N	\N	\N	A	\N	\N	DEMO	1	\N	\N	\N	\N	<varia>	\N	\N	\N	\N	0	\N	\N	0.0000	\N	\N	\N	\N	9603	\N	0	0	\N	\N	\N	9601	\N
96005	1	9602	PREV-01/27	2026-12-12 00:00:00	2027-01-26 00:00:00	2100.00	\N	1	2027-01-26 00:00:00	42.00	0.6300	\N	\N	\N	0.00	\N	\N	\N	97	P	0.00	0.00	1	.	\N	\N	\N	0.00	0.0000	0.0000	0.00	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	00	\N	\N	\N	\N	\N	\N	\N	\N	N	\N	\N	DEMO	1	\N	\N	\N	\N	<varia>	\N	\N	\N	\N	0	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N
96006	1	9601	ACAD-2026	2026-11-22 00:00:00	2026-12-27 00:00:00	980.00	\N	1	2026-12-27 00:00:00	19.60	0.2940	\N	\N	\N	0.00	\N	\N	\N	98	C	0.00	0.00	1	.	\N	\N	\N	0.00	0.0000	0.0000	0.00	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	00	\N	\N	\N	\N	\N	\N	\N	\N	N	\N	\N	DEMO	1	\N	\N	\N	\N	<varia>	\N	\N	\N	\N	0	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N
96007	1	9603	CONV-0012	2026-11-17 00:00:00	2026-12-22 00:00:00	1890.00	\N	1	2026-12-22 00:00:00	37.80	0.5670	\N	\N	\N	0.00	\N	\N	\N	97	O	0.00	0.00	1	.	\N	\N	\N	0.00	0.0000	0.0000	0.00	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	00	\N	\N	\N	\N	\N	\N	\N	\N	N	\N	\N	DEMO	1	\N	\N	\N	\N	<varia>	\N	\N	\N	\N	0	\N	\N	0.0000	\N	\N	\N	\N	9603	\N	0	0	\N	\N	\N	9601	\N
96008	1	9602	FOLHA-12/26	2026-12-09 00:00:00	2026-12-19 00:00:00	5600.00	\N	1	2026-12-19 00:00:00	112.00	1.6800	\N	\N	\N	0.00	\N	\N	\N	98	L	0.00	0.00	1	.	\N	\N	\N	0.00	0.0000	0.0000	0.00	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	00	\N	\N	\N	\N	\N	\N	\N	\N	N	\N	\N	DEMO	1	\N	\N	\N	\N	<varia>	\N	\N	\N	\N	0	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N
96009	1	9601	INV-US-331	2026-11-02 00:00:00	2027-01-16 00:00:00	2500.00	\N	1	2027-01-16 00:00:00	50.00	0.7500	\N	\N	\N	0.00	\N	\N	\N	96	T	0.00	0.00	2	.	\N	\N	\N	0.00	0.0000	0.0000	0.00	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	00	\N	\N	\N	\N	\N	\N	\N	\N	N	\N	\N	DEMO	1	\N	\N	\N	\N	<varia>	\N	\N	\N	\N	0	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N
96010	1	9603	NF-55188/2	2026-11-25 00:00:00	2026-12-07 00:00:00	4300.00	\N	1	2026-12-07 00:00:00	86.00	1.2900	\N	\N	\N	0.00	\N	\N	\N	96	M	0.00	0.00	1	.	\N	\N	\N	0.00	0.0000	0.0000	0.00	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	00	\N	\N	\N	\N	\N	\N	\N	\N	N	\N	\N	DEMO	1	\N	\N	\N	\N	<varia>	\N	\N	\N	\N	0	\N	\N	0.0000	\N	\N	\N	\N	9603	\N	0	0	\N	\N	\N	9601	\N
96501	3	9461	MAN-01	2026-12-07 00:00:00	2027-01-06 00:00:00	980.00	\N	\N	\N	0.00	0.0000	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	\N	\N	\N	\N	\N	0.00	0.0000	0.0000	0.00	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	00	\N	\N	\N	\N	\N	\N	\N	\N	N	96501	\N	\N	\N	\N	\N	\N	\N	<varia>	\N	\N	\N	\N	0	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N
96601	3	9461	AD-96601	2026-11-27 00:00:00	2026-12-02 00:00:00	150.00	\N	\N	2026-12-02 00:00:00	0.00	0.0000	\N	\N	2026-12-02 00:00:00	150.00	DEMO	\N	\N	\N	A	0.00	0.00	1	\N	\N	\N	\N	0.00	0.0000	0.0000	0.00	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	00	\N	\N	\N	\N	\N	\N	\N	\N	A	\N	\N	DEMO	3	\N	\N	\N	\N	<varia>	\N	\N	\N	\N	0	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N
96901	1	9601	PAG-2026/77	2026-12-07 00:00:00	2027-01-06 00:00:00	5000.00	\N	1	2027-01-06 00:00:00	0.00	0.0000	\N	\N	\N	0.00	\N	\N	\N	96	D	0.00	0.00	1	.	\N	\N	\N	0.00	0.0000	0.0000	0.00	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	00	\N	\N	\N	\N	\N	\N	\N	\N	N	\N	\N	DEMO	1	\N	\N	\N	\N	<varia>	\N	\N	\N	\N	0	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N
96941	1	9601	NF-55120/2	2026-11-27 00:00:00	2027-01-31 00:00:00	3550.00	\N	1	2027-01-31 00:00:00	0.00	0.0000	\N	\N	\N	0.00	\N	\N	\N	96	M	0.00	0.00	1	.	\N	\N	\N	0.00	0.0000	0.0000	0.00	9691	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	00	\N	\N	\N	\N	\N	\N	\N	\N	N	\N	\N	DEMO	1	\N	\N	\N	\N	<varia>	\N	\N	\N	\N	0	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N
96942	1	9603	DESP-7790	2026-10-28 00:00:00	2026-11-22 00:00:00	1200.00	\N	1	2026-11-22 00:00:00	0.00	0.0000	\N	\N	2026-11-17 00:00:00	1200.00	DEMO	\N	\N	98	D	0.00	0.00	1	.	\N	\N	\N	0.00	0.0000	0.0000	0.00	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	00	\N	\N	\N	\N	\N	\N	\N	\N	N	\N	\N	DEMO	1	\N	\N	\N	\N	<varia>	\N	\N	\N	\N	0	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N
96943	1	9603	DESP-7791	2026-10-30 00:00:00	2026-11-23 00:00:00	690.00	\N	1	2026-11-23 00:00:00	0.00	0.0000	\N	\N	2026-11-17 00:00:00	690.00	DEMO	\N	\N	98	D	0.00	0.00	1	.	\N	\N	\N	0.00	0.0000	0.0000	0.00	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	00	\N	\N	\N	\N	\N	\N	\N	\N	N	\N	\N	DEMO	1	\N	\N	\N	\N	<varia>	\N	\N	\N	\N	0	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N
99131	3	9332	ADT-9131	2026-11-27 00:00:00	2026-12-02 00:00:00	200.00	\N	\N	\N	0.00	0.0000	\N	\N	2026-12-02 00:00:00	200.00	\N	\N	\N	96	A	0.00	0.00	1	.	\N	\N	\N	0.00	0.0000	0.0000	0.00	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	00	\N	\N	\N	\N	\N	\N	\N	\N	N	\N	\N	DEMO	3	\N	\N	\N	\N	<varia>	\N	\N	\N	\N	0	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N
99132	3	9332	ADT-9132	2026-12-12 00:00:00	2026-12-22 00:00:00	150.00	\N	\N	\N	0.00	0.0000	\N	\N	\N	0.00	\N	\N	\N	96	A	0.00	0.00	1	.	\N	\N	\N	0.00	0.0000	0.0000	0.00	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	00	\N	\N	\N	\N	\N	\N	\N	\N	N	\N	\N	DEMO	3	\N	\N	\N	\N	<varia>	\N	\N	\N	\N	0	\N	\N	0.0000	\N	\N	\N	\N	\N	\N	0	0	\N	\N	\N	\N	\N
\.

-- Data for Name: titulo_pagar_anexos; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo, arquivo) FROM stdin;
96951	96001	Contrato de fornecimento de gado, safra 2026/2027	contrato_fornecimento.txt	\\x434f4e545241544f20444520464f524e4543494d454e544f0a466f726e656365646f72206520667269676f72c3ad6669636f206163657274616d206120656e7472656761206465203132302063616265c3a7617320706f72206dc3aa732c0a706167616d656e746f20656d2033302064696173206461206e6f746120646520656e74726164612e0a
96963	93451	Recibo da manutenção	recibo_4045.txt	\\x52454349424f0a5265636562656d6f7320522420332e3438302c30302070656c61206d616e7574656ec3a7c3a36f2064612063616c64656972612065206461207365727261206465206361726361c3a7612e0a
\.

-- Data for Name: titulo_pagar_aprovacao; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, usuario, data, sequencial_instrucao_receber) FROM stdin;
96001	96002	V	SUPERVISOR	2026-12-15 10:00:00	\N
96002	96003	V	SUPERVISOR	2026-12-14 10:00:00	\N
96003	96003	A	SUPERVISOR	2026-12-15 10:00:00	\N
96004	96004	A	SUPERVISOR	2026-11-27 10:00:00	\N
\.

-- Data for Name: titulo_pagar_modalidade; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, modalidade_pagamento, descricao_modalidade, valor, codigo_indice, moeda, codigo_banco_modalidade, codigo_compensacao, finalidade_doc, finalidade_ted, comp_tipo_servico, indicativo_forma_pagamento, tipo_documento, campo_livre, instrucao, hora_consulta_saldo, codigo_empresa_local, codigo_filial, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, tipo_conta, tipo_chave, chave_pix, pix_qrcode, codigo_barra_boleto, linha_digitavel_boleto, digito_codigo_barra, fator_vencimento, valor_documento, nosso_numero, carteira, codigo_banco, id_tipo_codbar, data_vencimento_boleto, data_pagamento_boleto, razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador, razao_social_sacador, tipo_pessoa_sacador, cnpj_cpf_sacador, codigo_rastreamento, reconhecimento_divida, codigo_motivo_alegacao, id_parametro_pagamento_inss, tipo_contribuinte, id_contribuinte, nome_contribuinte, codigo_receita_tributo, numero_referencia_tributo, codigo_divida_ativa, inscricao_estadual, numero_parcela_notificacao, exercicio, renavam, novo_renavam, unidade_federativa, codigo_municipio, placa, valor_receita_bruta_acumulada, valor_honorario, valor_outras_entidades, pagamento_fgts, id_fgts, numero_lacre_conect_social, digito_lacre_conect_social) FROM stdin;
96001	96001	01	CRÉDITO EM CONTA	8450.00	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
96002	96010	03	DOC/TED	2000.00	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
96003	96010	31	BOLETO	2300.00	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
96901	96901	01	Crédito em Conta Corrente	2000.00	1	\N	237	\N	01	\N	\N	\N	\N	\N	\N	\N	\N	\N	AGROPECUÁRIA VALE VERDE LTDA	J	11222333000181	237	1234	5	987654	3	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	0.00	0	\N	\N	\N
96902	96901	03	DOC/TED	1500.00	1	\N	237	\N	01	\N	\N	\N	\N	\N	\N	\N	\N	\N	AGROPECUÁRIA VALE VERDE LTDA	J	11222333000181	341	0912	0	55443	2	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	0.00	0	\N	\N	\N
96903	96901	01	Crédito Conta Corrente	1000.00	1	\N	399	\N	20	\N	\N	\N	\N	\N	\N	\N	\N	\N	AGROPECUÁRIA VALE VERDE LTDA	J	11222333000181	399	0456	1	334455	7	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	\N	0.00	0	\N	\N	\N
\.

-- Data for Name: titulo_receber; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.titulo_receber (sequencial_titulo_receber, codigo_banco, id_especie_cobranca, sequencial_conta_corrente, seq_conta_correspondente, codigo_empresa_local, codigo_cliente, numero_titulo, data_vencimento, data_baixa, valor, data_emissao, valor_icmsst_antecipado, linha_digitavel, desconto, data_desconto, data_vencimento_original, mora_diaria, codigo_indice, codigo_empresa, numero_titulo_banco, banco_correspondente, supplier_codigo_autorizacao, situacao_aprovacao, multa, codigo_representante, linha_digitavel_boleto, situacao, situacao_duplicata, abatimento, sequencial_especie_titulo, codigo_especie, codigo_empenho, origem, valor_recebido, id_integracao_plugboleto, tipo_remessa, manual, id_contrato, sequencial_romaneio, codigo_cliente_emitente, codigo_representante_baixa, sequencial_transportadora, codigo_objeto_custo, codigo_indice_lucro_perda, valor_lucro_perda, data_lucro_perda, sequencial_bordero, sequencial_cobranca, numero_cobranca, data_reabertura, data_comissao, data_fechamento_cambio, data_criacao, despesas, comissao, valor_fechamento_cambio, valor_cambio_faturamento, usuario_criacao, usuario_baixa, usuario_reabertura, data_aprovacao, usuario_aprovacao, justificativa, observacao, termo_responsabilidade, retornado_carteira_cobranca, codigo_tipo_baixa, sequencial_titulo_anterior, sequencial_nota_saida, sequencial_ad, numero_recno_dataflex, data_integracao, nosso_numero_bcocorrespondente, data_baixa_perda, valor_multa, codigo_empresa_origem, juros, juros_banco, juros_cheque, juros_dinheiro, conexao_inclusao) FROM stdin;
104102	\N	2	\N	\N	1	3	1002-1	2027-01-07 00:00:00	\N	1618.00	2026-12-17 00:00:00	0.00	\N	\N	\N	2027-01-07 00:00:00	\N	1	1	\N	\N	\N	\N	\N	10	\N	\N	G	\N	2	DM	1	F	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
104501	237	1	2	\N	2	21	3301-1	2027-01-14 00:00:00	\N	900.00	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	2	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	1	\N	1	F	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
104502	237	1	2	\N	2	21	3302-1	2027-01-14 00:00:00	\N	1800.00	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	2	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	1	\N	1	F	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
173211	\N	\N	\N	\N	\N	1	741-1	2027-01-17 00:00:00	\N	726.79	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
173212	\N	\N	\N	\N	\N	1	741-2	2027-02-17 00:00:00	\N	726.79	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
173213	\N	\N	\N	\N	\N	1	741-3	2027-03-17 00:00:00	\N	726.79	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
173214	\N	\N	\N	\N	\N	1	741-4	2027-04-17 00:00:00	\N	726.79	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
173215	\N	\N	\N	\N	\N	1	741-5	2027-05-17 00:00:00	\N	726.79	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
173216	\N	\N	\N	\N	\N	1	741-6	2027-06-17 00:00:00	\N	726.79	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
173217	\N	\N	\N	\N	\N	1	741-7	2027-07-17 00:00:00	\N	726.76	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
173311	\N	\N	\N	\N	\N	1	751-1	2027-01-17 00:00:00	\N	1942.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
173312	\N	\N	\N	\N	\N	1	751-2	2027-02-17 00:00:00	\N	1942.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
173313	\N	\N	\N	\N	\N	1	751-3	2027-03-17 00:00:00	\N	1942.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
173314	\N	\N	\N	\N	\N	1	751-4	2027-04-17 00:00:00	\N	1942.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
173315	\N	\N	\N	\N	\N	1	751-5	2027-05-17 00:00:00	\N	1942.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
7701	\N	1	\N	\N	7	21	4401-1	2027-01-16 00:00:00	\N	1350.00	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	7	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	F	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
7702	\N	1	\N	\N	7	21	4402-1	2027-01-16 00:00:00	\N	1350.00	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	71	7	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	F	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
95001	237	2	1	\N	1	1	AV-1001	2027-01-11 00:00:00	\N	4800.00	2026-11-27 00:00:00	0.00	\N	\N	\N	2027-01-11 00:00:00	4.8000	1	1	\N	\N	\N	P	2.0000	10	\N	\N	G	\N	2	DM	1	D	0.00	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	DEMO	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
95002	237	2	1	\N	1	2	AV-1002	2026-12-02 00:00:00	\N	1250.00	2026-11-02 00:00:00	0.00	\N	\N	\N	2026-12-02 00:00:00	1.2500	1	1	\N	\N	\N	\N	2.0000	10	\N	\N	G	\N	2	DM	1	D	0.00	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	DEMO	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
95003	237	2	1	\N	1	3	AV-1003	2026-11-17 00:00:00	2026-11-19 00:00:00	3300.00	2026-10-18 00:00:00	0.00	\N	\N	\N	2026-11-17 00:00:00	3.3000	1	1	\N	\N	\N	\N	2.0000	10	\N	\N	G	\N	2	DM	1	D	3300.00	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	DEMO	DEMO	\N	\N	\N	\N	\N	0	\N	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
95004	237	2	1	\N	1	4	AV-1004	2026-12-27 00:00:00	\N	9000.00	2026-11-17 00:00:00	0.00	\N	\N	\N	2026-12-27 00:00:00	9.0000	1	1	\N	\N	\N	\N	2.0000	10	\N	\N	G	\N	2	DM	1	D	5000.00	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	DEMO	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
95005	237	1	1	\N	1	3	EX-2001	2027-02-05 00:00:00	\N	12000.00	2026-12-07 00:00:00	0.00	\N	\N	\N	2027-02-05 00:00:00	12.0000	2	1	\N	\N	\N	\N	2.0000	10	\N	\N	G	\N	2	DM	1	D	0.00	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	0.00	\N	1	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	DEMO	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
95941	\N	2	\N	\N	4	86141	25901-1	2026-12-10 00:00:00	\N	1250.00	2026-11-12 00:00:00	0.00	\N	\N	\N	\N	\N	\N	4	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
97001	237	2	1	\N	1	1	LQ-3001	2026-12-29 00:00:00	\N	2150.00	2026-11-07 00:00:00	0.00	\N	5.0000	2026-12-24 00:00:00	2026-12-29 00:00:00	7.1000	1	1	\N	\N	\N	\N	2.0000	10	\N	\N	G	0.00	2	DM	1	D	0.00	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	DEMO	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
97002	237	2	1	\N	1	1	LQ-3002	2026-12-10 00:00:00	\N	980.00	2026-11-07 00:00:00	0.00	\N	0.0000	\N	2026-12-10 00:00:00	3.2300	1	1	\N	\N	\N	\N	2.0000	10	\N	\N	G	0.00	2	DM	1	D	0.00	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	DEMO	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
97003	237	1	1	\N	1	1	LQ-3003	2026-11-16 00:00:00	\N	4320.00	2026-11-07 00:00:00	0.00	\N	0.0000	\N	2026-11-16 00:00:00	14.2600	1	1	\N	\N	\N	\N	2.0000	10	\N	\N	G	40.00	2	DM	1	D	0.00	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	DEMO	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
97004	237	1	1	\N	1	2	LQ-4001	2027-01-06 00:00:00	\N	1500.00	2026-11-07 00:00:00	0.00	\N	0.0000	\N	2027-01-06 00:00:00	4.9500	1	1	\N	\N	\N	\N	2.0000	10	\N	\N	G	0.00	2	DM	1	D	0.00	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	DEMO	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
97005	237	1	1	\N	1	2	LQ-4002	2026-12-14 00:00:00	\N	760.00	2026-11-07 00:00:00	0.00	\N	0.0000	\N	2026-12-14 00:00:00	2.5100	1	1	\N	\N	\N	\N	2.0000	10	\N	\N	G	0.00	2	DM	1	D	0.00	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	DEMO	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
97006	237	2	1	\N	1	2	LQ-4003	2026-11-02 00:00:00	\N	2890.00	2026-11-07 00:00:00	0.00	\N	0.0000	\N	2026-11-02 00:00:00	9.5400	1	1	\N	\N	\N	\N	2.0000	10	\N	\N	G	0.00	2	DM	1	D	0.00	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	DEMO	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
97501	237	1	1	\N	1	4	7501-1	2027-01-10 00:00:00	\N	2497.75	2026-12-11 00:00:00	0.00	\N	\N	\N	2027-01-10 00:00:00	0.8200	1	1	00000097501	\N	\N	\N	2.0000	10	\N	\N	G	\N	1	BL	1	F	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	DEMO	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
97502	237	1	1	\N	1	4	7501-2	2027-02-09 00:00:00	\N	2497.75	2026-12-11 00:00:00	0.00	\N	\N	\N	2027-02-09 00:00:00	0.8200	1	1	00000097502	\N	\N	\N	2.0000	10	\N	\N	G	\N	1	BL	1	F	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	DEMO	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
97503	237	1	1	\N	1	4	7503-1	2027-01-10 00:00:00	\N	2600.00	2026-12-11 00:00:00	0.00	\N	\N	\N	2027-01-10 00:00:00	0.8600	1	1	00000097503	\N	\N	\N	2.0000	10	\N	\N	G	\N	1	BL	1	F	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	DEMO	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
97504	237	1	1	\N	1	4	7504-1	2027-01-13 00:00:00	\N	1900.00	2026-12-11 00:00:00	0.00	\N	\N	\N	2027-01-13 00:00:00	0.6300	1	1	00000097504	\N	\N	\N	2.0000	10	\N	\N	G	\N	1	BL	1	F	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	DEMO	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
97601	237	1	1	\N	1	97601	7601-1	2027-01-11 00:00:00	\N	3960.00	2026-12-12 00:00:00	0.00	\N	\N	\N	2027-01-11 00:00:00	1.3100	1	1	00000097601	\N	\N	\N	2.0000	97601	\N	\N	G	\N	1	BL	1	F	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	DEMO	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
97602	237	1	1	\N	1	97601	7602-1	2027-01-11 00:00:00	\N	2700.00	2026-12-12 00:00:00	0.00	\N	\N	\N	2027-01-11 00:00:00	0.8900	1	1	00000097602	\N	\N	\N	2.0000	97601	\N	\N	G	\N	1	BL	1	F	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	DEMO	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
97607	237	1	1	\N	1	97601	7607-1	2027-01-11 00:00:00	\N	2400.00	2026-12-12 00:00:00	0.00	\N	\N	\N	2027-01-11 00:00:00	0.7900	1	1	00000097607	\N	\N	\N	2.0000	97601	\N	\N	G	\N	1	BL	1	F	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	DEMO	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
99001	237	1	1	\N	1	4	IN-5001	2027-01-11 00:00:00	\N	3180.00	2026-12-12 00:00:00	0.00	\N	\N	\N	2027-01-11 00:00:00	1.0500	1	1	00000099001	\N	\N	\N	2.0000	10	\N	\N	G	\N	1	BL	1	D	0.00	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	DEMO	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
990011	\N	\N	\N	\N	\N	1	77-1	2027-01-16 00:00:00	\N	1710.30	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
990012	\N	\N	\N	\N	\N	1	77-2	2027-02-15 00:00:00	\N	1710.30	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
99002	237	1	1	\N	1	4	IN-5002	2027-02-10 00:00:00	\N	3180.00	2026-12-12 00:00:00	0.00	\N	\N	\N	2027-02-10 00:00:00	1.0500	1	1	00000099002	\N	\N	\N	2.0000	10	\N	\N	G	\N	1	BL	1	D	0.00	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	DEMO	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
990021	\N	\N	\N	\N	\N	3	78-1	2027-01-14 00:00:00	\N	8760.00	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
99003	237	1	1	\N	1	4	CB-7001	2026-12-27 00:00:00	\N	2400.00	2026-11-27 00:00:00	0.00	\N	\N	\N	2026-12-27 00:00:00	0.7900	1	1	00000099003	\N	\N	\N	2.0000	10	\N	\N	G	\N	1	BL	1	D	800.00	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	DEMO	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
990031	\N	\N	\N	\N	\N	1	79-1	2027-01-01 00:00:00	\N	577.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
990032	\N	\N	\N	\N	\N	1	79-2	2027-01-16 00:00:00	\N	577.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
990033	\N	\N	\N	\N	\N	1	79-3	2027-01-31 00:00:00	\N	577.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
990034	\N	\N	\N	\N	\N	1	79-4	2027-02-15 00:00:00	\N	577.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
99005	237	1	\N	\N	1	3	1005-1	2027-01-14 00:00:00	\N	2100.00	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	1	\N	1	F	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
99006	237	1	\N	\N	1	3	1006-1	2027-01-14 00:00:00	\N	2100.00	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	1	\N	1	F	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991221	\N	\N	\N	\N	\N	3	81-1	2027-01-16 00:00:00	\N	476.25	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991222	\N	\N	\N	\N	\N	3	81-2	2027-02-15 00:00:00	\N	476.25	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991223	\N	\N	\N	\N	\N	3	81-3	2027-03-17 00:00:00	\N	476.25	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991224	\N	\N	\N	\N	\N	3	81-4	2027-04-16 00:00:00	\N	476.25	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991225	\N	\N	\N	\N	\N	3	81-5	2027-05-16 00:00:00	\N	476.25	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991226	\N	\N	\N	\N	\N	3	81-6	2027-06-15 00:00:00	\N	476.25	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991241	\N	\N	\N	\N	\N	9901	82-1	2027-01-16 00:00:00	\N	328.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991242	\N	\N	\N	\N	\N	9901	82-2	2027-02-15 00:00:00	\N	328.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991243	\N	\N	\N	\N	\N	9901	82-3	2027-03-17 00:00:00	\N	328.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991244	\N	\N	\N	\N	\N	9901	82-4	2027-04-16 00:00:00	\N	328.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991245	\N	\N	\N	\N	\N	9901	82-5	2027-05-16 00:00:00	\N	328.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991261	\N	\N	\N	\N	\N	3	83-1	2027-01-16 00:00:00	\N	1284567.89	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991281	\N	\N	\N	\N	\N	3	84-1	2027-01-16 00:00:00	\N	558.41	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991282	\N	\N	\N	\N	\N	3	84-2	2027-02-15 00:00:00	\N	558.41	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991283	\N	\N	\N	\N	\N	3	84-3	2027-03-17 00:00:00	\N	558.41	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991284	\N	\N	\N	\N	\N	3	84-4	2027-04-16 00:00:00	\N	558.41	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991285	\N	\N	\N	\N	\N	3	84-5	2027-05-16 00:00:00	\N	558.41	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991286	\N	\N	\N	\N	\N	3	84-6	2027-06-15 00:00:00	\N	558.41	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991287	\N	\N	\N	\N	\N	3	84-7	2027-07-15 00:00:00	\N	558.41	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991288	\N	\N	\N	\N	\N	3	84-8	2027-08-14 00:00:00	\N	558.41	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991289	\N	\N	\N	\N	\N	3	84-9	2027-09-13 00:00:00	\N	558.41	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991290	\N	\N	\N	\N	\N	3	84-10	2027-10-13 00:00:00	\N	558.41	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991291	\N	\N	\N	\N	\N	3	84-11	2027-11-12 00:00:00	\N	558.41	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991301	\N	\N	\N	\N	\N	3	85-1	2027-01-16 00:00:00	\N	6205.00	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991302	\N	\N	\N	\N	\N	3	85-2	2027-02-15 00:00:00	\N	6205.00	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991303	\N	\N	\N	\N	\N	3	85-3	2027-03-17 00:00:00	\N	6205.00	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991561	\N	\N	\N	\N	\N	3	86-1	2027-01-16 00:00:00	\N	5475.00	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991562	\N	\N	\N	\N	\N	3	86-2	2027-02-15 00:00:00	\N	5475.00	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991563	\N	\N	\N	\N	\N	3	86-3	2027-03-17 00:00:00	\N	5475.00	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991571	\N	\N	\N	\N	\N	3	87-1	2027-01-16 00:00:00	\N	3380.81	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991572	\N	\N	\N	\N	\N	3	87-2	2027-02-15 00:00:00	\N	3380.81	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991811	\N	\N	\N	\N	\N	3	91-1	2027-01-16 00:00:00	\N	2773.33	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991812	\N	\N	\N	\N	\N	3	91-2	2027-02-15 00:00:00	\N	2773.33	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991813	\N	\N	\N	\N	\N	3	91-3	2027-03-17 00:00:00	\N	2773.33	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991821	\N	\N	\N	\N	\N	3	92-1	2027-01-16 00:00:00	\N	2797.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991822	\N	\N	\N	\N	\N	3	92-2	2027-02-15 00:00:00	\N	2797.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991831	\N	\N	\N	\N	\N	3	93-1	2027-01-16 00:00:00	\N	2737.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991832	\N	\N	\N	\N	\N	3	93-2	2027-02-15 00:00:00	\N	2737.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991841	\N	\N	\N	\N	\N	3	94-1	2027-01-16 00:00:00	\N	1095.00	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991842	\N	\N	\N	\N	\N	3	94-2	2027-02-15 00:00:00	\N	1095.00	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991843	\N	\N	\N	\N	\N	3	94-3	2027-03-17 00:00:00	\N	1095.00	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991844	\N	\N	\N	\N	\N	3	94-4	2027-04-16 00:00:00	\N	1095.00	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991845	\N	\N	\N	\N	\N	3	94-5	2027-05-16 00:00:00	\N	1095.00	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991911	\N	\N	\N	\N	\N	3	611-1	2027-01-16 00:00:00	\N	3886.25	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991912	\N	\N	\N	\N	\N	3	611-2	2027-02-15 00:00:00	\N	3886.25	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991921	\N	\N	\N	\N	\N	3	612-1	2027-01-16 00:00:00	\N	1414.00	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991922	\N	\N	\N	\N	\N	3	612-2	2027-02-15 00:00:00	\N	1414.00	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991923	\N	\N	\N	\N	\N	3	612-3	2027-03-17 00:00:00	\N	1414.00	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991924	\N	\N	\N	\N	\N	3	612-4	2027-04-16 00:00:00	\N	1414.00	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991925	\N	\N	\N	\N	\N	3	612-5	2027-05-16 00:00:00	\N	1414.00	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991931	\N	\N	\N	\N	\N	3	613-1	2027-01-16 00:00:00	\N	365.30	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991932	\N	\N	\N	\N	\N	3	613-2	2027-02-15 00:00:00	\N	365.30	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991933	\N	\N	\N	\N	\N	3	613-3	2027-03-17 00:00:00	\N	365.30	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991934	\N	\N	\N	\N	\N	3	613-4	2027-04-16 00:00:00	\N	365.30	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991935	\N	\N	\N	\N	\N	3	613-5	2027-05-16 00:00:00	\N	365.30	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991936	\N	\N	\N	\N	\N	3	613-6	2027-06-15 00:00:00	\N	365.30	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
991937	\N	\N	\N	\N	\N	3	613-7	2027-07-15 00:00:00	\N	365.30	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
992611	\N	\N	\N	\N	\N	3	6101-1	2027-01-16 00:00:00	\N	2372.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
992612	\N	\N	\N	\N	\N	3	6101-2	2027-02-15 00:00:00	\N	2372.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
992613	\N	\N	\N	\N	\N	3	6101-3	2027-03-17 00:00:00	\N	2372.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
992621	\N	\N	\N	\N	\N	3	6102-1	2027-01-16 00:00:00	\N	912.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
992622	\N	\N	\N	\N	\N	3	6102-2	2027-02-15 00:00:00	\N	912.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
992623	\N	\N	\N	\N	\N	3	6102-3	2027-03-17 00:00:00	\N	912.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
992631	\N	\N	\N	\N	\N	3	0-1	2027-01-16 00:00:00	\N	8760.00	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
992811	\N	\N	\N	\N	\N	3	0-1	2027-01-16 00:00:00	\N	1453.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
992812	\N	\N	\N	\N	\N	3	0-2	2027-02-15 00:00:00	\N	1453.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
992813	\N	\N	\N	\N	\N	3	0-3	2027-03-17 00:00:00	\N	1453.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
992814	\N	\N	\N	\N	\N	3	0-4	2027-04-16 00:00:00	\N	1453.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
992815	\N	\N	\N	\N	\N	3	0-5	2027-05-16 00:00:00	\N	1453.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
992821	\N	\N	\N	\N	\N	3	0-1	2027-01-16 00:00:00	\N	2442.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
992822	\N	\N	\N	\N	\N	3	0-2	2027-02-15 00:00:00	\N	2442.50	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
992831	\N	\N	\N	\N	\N	3	0-1	2027-01-16 00:00:00	\N	2780.00	2026-12-17 00:00:00	0.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	G	\N	\N	\N	\N	\N	0.00	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	KORVA_OWNER	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
99611	237	1	1	\N	1	2	BL-8001	2027-01-01 00:00:00	\N	1850.00	2026-12-05 00:00:00	0.00	\N	\N	\N	2027-01-01 00:00:00	0.6200	1	1	00000099611	\N	\N	\N	2.0000	10	\N	\N	G	\N	1	BL	1	D	0.00	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	DEMO	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
99641	237	2	1	\N	1	2	CV-5001	2026-12-22 00:00:00	\N	1200.00	2026-11-27 00:00:00	0.00	\N	\N	\N	2026-12-22 00:00:00	0.0000	1	1	\N	\N	\N	\N	0.0000	10	\N	\N	G	\N	2	DM	1	D	0.00	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	DEMO	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
99642	237	2	1	\N	1	2	CV-5002	2027-01-01 00:00:00	\N	800.00	2026-11-27 00:00:00	0.00	\N	\N	\N	2027-01-01 00:00:00	0.0000	1	1	\N	\N	\N	\N	0.0000	10	\N	\N	G	\N	2	DM	1	D	0.00	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	0.00	\N	\N	\N	0	\N	\N	\N	2026-12-17 10:00:00	0.00	0.00	0.0000	\N	DEMO	\N	\N	\N	\N	\N	\N	0	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0.00	0.00	0.00	0.00	<varia>
\.

-- Data for Name: titulo_receber_anexo; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.titulo_receber_anexo (id_titulo_receber_anexo, sequencial_titulo_receber, nome_relatorio, relatorio_aprovacao) FROM stdin;
\.

-- Data for Name: titulo_receber_boleto; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo, boleto_impresso, usuario_criacao, data_criacao, origem, valor_boleto, linha_instrucao_1, linha_instrucao_2, linha_instrucao_3, linha_instrucao_4, linha_instrucao_5, linha_instrucao_6, linha_instrucao_7, linha_instrucao_8, mensagem_completa, justificativa) FROM stdin;
99003	99003	CB-7001.pdf	\\x255044462d312e340a2525454f460a	DEMO	2026-11-27 00:00:00	M	2400.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99611	99611	BL-8001.pdf	\\x255044462d312e340a2525454f460a	DEMO	2026-12-05 00:00:00	M	1850.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
99612	99611	BL-8001-2via.pdf	\\x255044462d312e340a2525454f460a	SUPERVISOR	2026-12-15 00:00:00	M	1850.00	\N	\N	\N	\N	\N	\N	\N	\N	\N	Segunda via pedida pelo cliente
\.

-- Data for Name: titulo_receber_observacao; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.titulo_receber_observacao (id_titulo_receber_observacao, sequencial_titulo_receber, observacao1, observacao2, observacao3, observacao4) FROM stdin;
1	95001	05	18734	1	2400.00
2	95001	12	18790	1	2400.00
\.

-- Data for Name: transacao_baixas_efetuadas; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.transacao_baixas_efetuadas (id_transacao_baixas_efetuadas, id_recebimento_titulo_cheque, id_transacao_tipo_baixa) FROM stdin;
\.

-- Data for Name: transacao_pagar_efetuada; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.transacao_pagar_efetuada (id_transacao_pagar_efetuada, id_transacao_titulo_pagar, id_pagamento_titulo, id_pagamento_fatura) FROM stdin;
\.

-- Data for Name: transacao_tipo_baixa; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, tipo, codigo_empresa, id_transacao_liquidacao) FROM stdin;
1	LIQ	\N	TRX-LIQ
2	MAN	\N	TRX-MAN
3	FAT	\N	TRX-FAT
\.

-- Data for Name: transp_parametros_parcelas; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.transp_parametros_parcelas (id_transp_parametros_parcelas, id_transp_parametros_regras, numero, percentual, dias_vencimento) FROM stdin;
91311	9131	1	30.0000	0
91312	9131	2	70.0000	30
96601	96601	1	33.3300	30
96602	96601	2	33.3300	60
96603	96601	3	30.0000	90
\.

-- Data for Name: transp_parametros_regras; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.transp_parametros_regras (id_transp_parametros_regras, descricao) FROM stdin;
9131	30/70
96601	33/33/30
\.

-- Data for Name: transportadora; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.transportadora (sequencial_transportadora, razao_social, cnpj, gerar_conhecimento_transporte, gera_mdfe_automatico, ativa, id_entidade, endereco, numero, bairro, cidade, cep, uf, cgc, inscricao_estadual, telefone, fax, mdfe_gerar, placa_veiculo, id_auto_texto, enviar_email_transportadora, utiliza_sistema_monitoramento, aceita_obs_subcontrato, rntrc, liberacao_pagamento, uf_placa, id_transp_parametros_regras, criterio_aprovacao_parcelas) FROM stdin;
1	Transportes Pantanal Ltda	22333444000262	0	1	1	70201	Rod. BR-163, km 12	s/n	\N	Campo Grande	\N	MS	22333444000262	283445566	\N	\N	1	\N	9902	1	0	0	\N	\N	\N	\N	\N
1156	Transportes Multi Ltda	\N	0	0	1	11561	Avenida Marcelino Pires	1500	Centro	DOURADOS	79800000	MS	44555666005655	283100056	\N	\N	\N	\N	\N	0	0	0	45600056	1	\N	\N	\N
1160	Transportes Trafegus Ltda	\N	0	0	1	11601	\N	\N	\N	CAMPO GRANDE	\N	MS	44555666006031	\N	\N	\N	\N	\N	\N	0	0	0	\N	\N	\N	\N	\N
1880	Transportes Rota Fria Ltda	55666777000181	0	0	1	\N	\N	\N	\N	\N	\N	\N	55666777000181	\N	\N	\N	\N	\N	\N	0	1	0	\N	\N	\N	\N	\N
2	Rodoviário Cerrado S.A.	33444555000181	0	0	1	70202	Av. Duque de Caxias	2500	\N	Campo Grande	\N	MS	33444555000181	ISENTO	\N	\N	\N	QWE4R56	\N	0	0	0	\N	\N	\N	\N	\N
9321	TRANSPORTES SERRA AZUL	\N	0	0	1	99303	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	QAB4C21	\N	0	0	0	\N	\N	MS	9131	\N
9322	TRANSPORTES PANTANEIRO (INATIVA)	\N	0	0	1	99324	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	HTR2B10	\N	0	0	0	\N	\N	MT	\N	\N
96601	TRANSPORTES VALE VERDE LTDA	44556677004688	0	0	1	99462	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	\N	\N	\N	96601	S
96801	TRANSPORTES CAMPO NORTE LTDA	\N	0	0	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	\N	\N	\N	\N	\N
96802	Frigorífico Demonstração Norte Ltda (frota própria)	33222111000100	1	0	1	79101	\N	\N	\N	\N	\N	\N	33222111000100	\N	\N	\N	\N	\N	\N	0	0	0	\N	\N	\N	\N	\N
99351	TRANSPORTES SERRA AZUL LTDA	44556677000348	0	0	1	99303	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	0	\N	\N	\N	\N	\N
99711	TRANSPORTES RIO BRILHANTE LTDA	44719911000149	0	0	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	0	0	1	\N	\N	\N	\N	\N
\.

-- Data for Name: transportadora_frete_venda; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.transportadora_frete_venda (id_transportadora_frete_venda, codigo_empresa, sequencial_transportadora, id_calculo_frete, id_calculo_transbordo, utiliza_despesas_pedagio, utiliza_despesas_seguro, utiliza_despesas_descarga, utiliza_despesas_adicionais, permite_alterar_pedagio, permite_alterar_seguro, permite_alterar_descarga, permite_alterar_desp_adicio, valor_pedagio, valor_seguro, valor_despesas_adicionais, valor_descarga_tonelada, desconsiderar_capacidade) FROM stdin;
65	1	1	65	\N	1	\N	1	\N	1	\N	\N	\N	85.00	\N	\N	12000.00	\N
\.

-- Data for Name: tributacao_entrada; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado, codigo_natureza_operacao, observacoes, origem, diferencial_aliquota, reducao_base_icms, imposto_calculado, id_tributacao_base, aliquota_icms_corresp, destacado, id_tipo_retencao_irrf, liberado_imposto_creditado) FROM stdin;
900003	9309	1	1	5900.00	12.0000	708.00	1101	\N	A	\N	\N	\N	\N	\N	\N	\N	\N
900004	9309	1	2	100.00	0.0000	0.00	1101	\N	A	\N	\N	\N	\N	\N	\N	\N	\N
900005	9309	2	3	6000.00	0.0000	0.00	1101	\N	A	\N	\N	\N	\N	\N	\N	\N	\N
900006	9317	1	1	2380.00	7.0000	166.60	2101	\N	A	\N	\N	\N	\N	\N	\N	\N	\N
900007	9317	2	3	2380.00	0.0000	0.00	2101	\N	A	\N	\N	\N	\N	\N	\N	\N	\N
900008	9301	1	1	4810.00	12.0000	577.20	2101	\N	A	\N	\N	\N	\N	\N	\N	\N	\N
900009	9301	1	2	210.00	0.0000	0.00	2101	\N	A	\N	\N	\N	\N	\N	\N	\N	\N
900010	9301	2	3	5020.00	0.0000	0.00	2101	\N	A	\N	\N	\N	\N	\N	\N	\N	\N
900011	9391	1	1	850.00	12.0000	102.00	2352	\N	A	\N	\N	\N	\N	\N	\N	\N	\N
900012	9391	11	1	850.00	2.0000	17.00	2352	\N	M	\N	\N	\N	\N	\N	1	\N	0
900013	9391	21	1	850.00	11.0000	93.50	2352	\N	M	\N	\N	\N	\N	\N	0	\N	0
900014	9392	1	1	1250.00	12.0000	150.00	1101	\N	A	\N	\N	\N	\N	\N	\N	\N	\N
900015	9392	2	3	1250.00	0.0000	0.00	1101	\N	A	\N	\N	\N	\N	\N	\N	\N	\N
900016	98401	1	1	500.00	12.0000	60.00	1101	\N	A	\N	\N	\N	\N	\N	\N	\N	\N
900017	98401	2	3	500.00	0.0000	0.00	1101	\N	A	\N	\N	\N	\N	\N	\N	\N	\N
931701	9317	1	4	2380.00	5.0000	119.00	2101	\N	M	5.0000	\N	\N	\N	\N	\N	\N	\N
9781	9781	1	1	25367.40	17.0000	4312.46	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9782	9782	1	1	18231.60	17.0000	3099.37	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9783	9783	1	1	13784.20	17.0000	2343.31	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9784	9784	1	1	6035.40	17.0000	1026.02	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9791	9791	1	1	12982.40	17.0000	2207.01	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9792	9792	1	1	6065.00	17.0000	1031.05	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9793	9793	1	1	4631.00	17.0000	787.27	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9794	9794	1	1	2778.60	17.0000	472.36	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9795	9795	1	1	4420.80	17.0000	751.54	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9861	9861	1	1	301.25	17.0000	51.21	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9862	9862	1	1	14039.75	17.0000	2386.76	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9871	9871	1	1	469.00	17.0000	79.73	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9872	9872	1	1	241.00	17.0000	40.97	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9873	9873	1	1	241.00	17.0000	40.97	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9874	9874	1	1	8451.00	17.0000	1436.67	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9875	9875	1	1	136.60	17.0000	23.22	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9876	9876	1	1	241.00	17.0000	40.97	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9877	9877	1	1	668.00	17.0000	113.56	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98911	9891	1	1	1043.72	12.0000	125.25	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
98912	9891	1	3	612.50	12.0000	73.50	1202	DEVOLUCAO NO ESTADO	\N	\N	\N	\N	\N	\N	\N	\N	\N
98913	9891	1	3	281.22	7.0000	19.69	2202	DEVOLUCAO INTERESTADUAL	\N	\N	\N	\N	\N	\N	\N	\N	\N
98914	9891	1	3	150.00	4.0000	6.00	1411	DEVOLUCAO IMPORTADOS	\N	\N	\N	\N	\N	\N	\N	\N	\N
98921	9892	1	1	1180.50	17.0000	200.69	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
\.

-- Data for Name: tributacao_saida; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes) FROM stdin;
173110	17311	1	1	5101	7862.50	17.00	1336.63	VENDA
173120	17312	1	1	7101	1387.50	0.00	0.00	EXPORTACAO
173210	17321	1	1	5101	5087.50	17.00	864.88	VENDA
173310	17331	1	1	5101	9712.50	17.00	1651.13	VENDA
72010	7201	1	1	5101	6937.50	17.00	1179.38	VENDA
72020	7202	1	1	7101	1387.50	0.00	0.00	EXPORTACAO
76010	7601	1	1	5101	7400.00	17.00	1258.00	VENDA
99001	99001	1	1	5101	2993.35	17.00	508.87	\N
99002	99002	1	1	6101	8760.00	12.00	1051.20	\N
99003	99003	1	1	5101	2190.00	12.00	262.80	\N
99011	99011	1	1	6101	2737.50	12.00	328.50	\N
99012	99012	1	1	7101	0.00	0.00	0.00	\N
99013	99013	1	1	5101	1284567.89	17.00	218376.54	\N
99014	99014	1	1	5101	6022.50	17.00	1023.83	\N
99015	99015	1	1	5101	18615.00	17.00	3164.55	\N
99016	99016	1	1	5101	16425.00	17.00	2792.25	\N
99017	99017	1	1	5101	6761.62	17.00	1149.48	\N
99021	99021	1	1	5101	6570.00	12.00	788.40	\N
99022	99022	1	1	5101	5475.00	12.00	657.00	\N
99023	99023	1	1	5101	5475.00	12.00	657.00	\N
99024	99024	1	1	5101	5475.00	12.00	657.00	\N
99025	99021	11	1	\N	1750.00	5.00	87.50	\N
99031	99031	1	1	5101	6022.50	12.00	722.70	\N
99032	99032	1	1	5101	6570.00	12.00	788.40	\N
99033	99033	1	1	5101	2190.00	12.00	262.80	\N
99035	99031	11	1	\N	1750.00	5.00	87.50	\N
99036	99032	11	1	\N	500.00	5.00	25.00	\N
99037	99033	11	1	\N	400.00	5.00	20.00	\N
99041	99041	1	1	5101	7267.50	12.00	872.10	\N
99042	99042	1	1	5101	3285.00	12.00	394.20	\N
99043	99043	1	1	5101	2780.00	12.00	333.60	\N
99045	99042	5	1	\N	1600.00	0.65	10.40	\N
99046	99042	6	1	\N	1600.00	3.00	48.00	\N
99047	99043	11	1	\N	400.00	5.00	20.00	\N
99061	99061	1	1	5101	7117.50	12.00	854.10	\N
99062	99062	1	1	5101	2737.50	12.00	328.50	\N
99064	99064	1	1	5101	8212.50	12.00	985.50	\N
99101	99101	1	1	5101	2380.00	12.00	285.60	\N
\.

-- Data for Name: unidade; Type: TABLE DATA; Schema: korva; Owner: korva_owner
COPY korva.unidade (codigo_unidade, codigo_empresa, dblink) FROM stdin;
\.

-- Data for Name: unidade_medida; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.unidade_medida (codigo_unidade_medida, descricao) FROM stdin;
CX	CAIXA
HA	HECTARE
KG	QUILOGRAMA
L	LITRO
SC	Saco
UN	Unidade
\.

-- Data for Name: usuario_alcada; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.usuario_alcada (sequencial_alcada, usuario) FROM stdin;
96802	DEMO
\.

-- Data for Name: usuario_alcada_especial; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.usuario_alcada_especial (sequencial_alcada, usuario) FROM stdin;
96801	SUPERVISOR
\.

-- Data for Name: usuario_empresa; Type: TABLE DATA; Schema: korva; Owner: korva_owner
COPY korva.usuario_empresa (usuario, codigo_empresa) FROM stdin;
DEMO	1
DEMO	18
DEMO	2
DEMO	3
DEMO	4
DEMO	44
DEMO	45
DEMO	5
DEMO	56
DEMO	58
DEMO	59
DEMO	6
DEMO	60
DEMO	7
KORVA	1
KORVA	18
KORVA	2
KORVA	3
KORVA	4
KORVA	44
KORVA	45
KORVA	5
KORVA	56
KORVA	58
KORVA	59
KORVA	6
KORVA	60
KORVA	7
KORVA	71
KORVA_TESTE	1
KORVA_TESTE	18
KORVA_TESTE	2
KORVA_TESTE	3
KORVA_TESTE	4
KORVA_TESTE	44
KORVA_TESTE	45
KORVA_TESTE	5
KORVA_TESTE	56
KORVA_TESTE	58
KORVA_TESTE	59
KORVA_TESTE	6
KORVA_TESTE	60
KORVA_TESTE	7
KORVA_TESTE	71
KORVA_TESTE2	1
KORVA_TESTE2	18
KORVA_TESTE2	2
KORVA_TESTE2	3
KORVA_TESTE2	4
KORVA_TESTE2	44
KORVA_TESTE2	45
KORVA_TESTE2	5
KORVA_TESTE2	56
KORVA_TESTE2	58
KORVA_TESTE2	59
KORVA_TESTE2	6
KORVA_TESTE2	60
KORVA_TESTE2	7
KORVA_TESTE2	71
SUPERVISOR	1
SUPERVISOR	18
SUPERVISOR	2
SUPERVISOR	3
SUPERVISOR	4
SUPERVISOR	44
SUPERVISOR	45
SUPERVISOR	5
SUPERVISOR	56
SUPERVISOR	58
SUPERVISOR	59
SUPERVISOR	6
SUPERVISOR	60
SUPERVISOR	7
\.

-- Data for Name: usuario_forma_expedicao; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.usuario_forma_expedicao (codigo_empresa, usuario) FROM stdin;
\.

-- Data for Name: usuario_preferencias; Type: TABLE DATA; Schema: korva; Owner: korva_owner
COPY korva.usuario_preferencias (id_usuario_preferencias, id_entidade, utiliza_impressao_edoc, impressora) FROM stdin;
\.

-- Data for Name: v_grupo_tensao; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.v_grupo_tensao (codigo, descricao) FROM stdin;
10	B3 - Demais classes
4	A4 - Subgrupo A4 (2,3 kV a 25 kV)
7	B1 - Residencial
8	B2 - Rural
\.

-- Data for Name: v_propriedade_rural; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.v_propriedade_rural (id_propriedade_rural, descricao, cep, codigo_cidade, id_entidade, inscricao_produtor, endereco) FROM stdin;
9321	Sítio Ribeiro	\N	9321	99323	283000111	Estrada do Taquaral, km 8
9322	Fazenda Boa Esperança	\N	9321	99323	283000222	Rodovia MS-450, km 31
\.

-- Data for Name: v_tipo_ligacao; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.v_tipo_ligacao (codigo, descricao) FROM stdin;
1	Monofásico
2	Bifásico
3	Trifásico
\.

-- Data for Name: vencimentos_nota; Type: TABLE DATA; Schema: korva_mat; Owner: korva_owner
COPY korva_mat.vencimentos_nota (id_vencimento_nota, sequencial_titulo_pagar, valor_pago, sequencial_nota_entrada, codigo_fornecedor) FROM stdin;
9345	93451	3480.00	9345	\N
9691	96003	4200.00	9692	\N
\.

-- Data for Name: venda_pdv; Type: TABLE DATA; Schema: korva_fin; Owner: korva_owner
COPY korva_fin.venda_pdv (id_venda_pdv, id_propriedade_rural) FROM stdin;
\.

-- Data for Name: viagem_pedido_docanterior; Type: TABLE DATA; Schema: korva_fis; Owner: korva_owner
COPY korva_fis.viagem_pedido_docanterior (id_viagem_pedido_docanterior, id_cte_viagem_pedido, chave_acesso) FROM stdin;
\.

-- Data for Name: viagem_transportadora; Type: TABLE DATA; Schema: korva_ven; Owner: korva_owner
COPY korva_ven.viagem_transportadora (id_viagem_transportadora, codigo_empresa, data, placa_veiculo, codigo_motorista) FROM stdin;
99701	1	2026-12-17 00:00:00	RVA2E47	101
\.

-- Name: nota_fiscal_cancelamento_id_nota_fiscal_cancelamento_seq; Type: SEQUENCE SET; Schema: korva_nfe; Owner: korva_owner

SELECT pg_catalog.setval('korva_nfe.nota_fiscal_cancelamento_id_nota_fiscal_cancelamento_seq', 1, false);



-- Name: sq_aprovacao_diverg_workflow; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_aprovacao_diverg_workflow', 1, false);



-- Name: sq_banco_produto_financeiro; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_banco_produto_financeiro', 901, true);



-- Name: sq_bem; Type: SEQUENCE SET; Schema: korva_fis; Owner: korva_owner

SELECT pg_catalog.setval('korva_fis.sq_bem', 900000, false);



-- Name: sq_boletim_pedido_refaturado; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_boletim_pedido_refaturado', 1, false);



-- Name: sq_cheque_pre; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_cheque_pre', 1, false);



-- Name: sq_cidade; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_cidade', 100000, false);



-- Name: sq_comentario_titulo_receber; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_comentario_titulo_receber', 3, true);



-- Name: sq_condicao_desconto; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_condicao_desconto', 1, false);



-- Name: sq_config_boleto; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_config_boleto', 3410022, true);



-- Name: sq_confirmacao_inclusao_romaneio; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_confirmacao_inclusao_romaneio', 1, false);



-- Name: sq_controle_data_faturamento; Type: SEQUENCE SET; Schema: korva_fis; Owner: korva_owner

SELECT pg_catalog.setval('korva_fis.sq_controle_data_faturamento', 15, true);



-- Name: sq_controle_etiqueta; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_controle_etiqueta', 1, false);



-- Name: sq_conversao_receber; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_conversao_receber', 1, false);



-- Name: sq_conversao_titulo_receber; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_conversao_titulo_receber', 1, false);



-- Name: sq_criterio_expedicao; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_criterio_expedicao', 1, false);



-- Name: sq_cte_carta_frete_emissao; Type: SEQUENCE SET; Schema: korva_fis; Owner: korva_owner

SELECT pg_catalog.setval('korva_fis.sq_cte_carta_frete_emissao', 1, false);



-- Name: sq_cte_desfaturamento; Type: SEQUENCE SET; Schema: korva_fis; Owner: korva_owner

SELECT pg_catalog.setval('korva_fis.sq_cte_desfaturamento', 1, false);



-- Name: sq_cte_inutilizacao; Type: SEQUENCE SET; Schema: korva_fis; Owner: korva_owner

SELECT pg_catalog.setval('korva_fis.sq_cte_inutilizacao', 1, false);



-- Name: sq_cte_numero_lote; Type: SEQUENCE SET; Schema: korva_fis; Owner: korva_owner

SELECT pg_catalog.setval('korva_fis.sq_cte_numero_lote', 1, false);



-- Name: sq_custo_titulo_pagar; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_custo_titulo_pagar', 9700, true);



-- Name: sq_depara_natureza_operacao; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_depara_natureza_operacao', 1000, false);



-- Name: sq_depara_situacao_tributaria; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_depara_situacao_tributaria', 1000, false);



-- Name: sq_depara_st_ipi; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_depara_st_ipi', 1000, false);



-- Name: sq_depara_st_pis_cofins; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_depara_st_pis_cofins', 1000, false);



-- Name: sq_devolucao_pedido; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_devolucao_pedido', 1, false);



-- Name: sq_devolucao_pedido_pagar; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_devolucao_pedido_pagar', 1, false);



-- Name: sq_devolucao_pedido_refaturado; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_devolucao_pedido_refaturado', 1, false);



-- Name: sq_distribuicao_marchant; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_distribuicao_marchant', 1, true);



-- Name: sq_distribuicao_marchant_item; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_distribuicao_marchant_item', 1, true);



-- Name: sq_divergencia_xml; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_divergencia_xml', 1, false);



-- Name: sq_emissao_receituario; Type: SEQUENCE SET; Schema: korva_agr; Owner: korva_owner

SELECT pg_catalog.setval('korva_agr.sq_emissao_receituario', 1, false);



-- Name: sq_entidade_email; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_entidade_email', 1, true);



-- Name: sq_frete_ctrc; Type: SEQUENCE SET; Schema: korva_pec; Owner: korva_owner

SELECT pg_catalog.setval('korva_pec.sq_frete_ctrc', 99801, true);



-- Name: sq_frete_ctrc_nota; Type: SEQUENCE SET; Schema: korva_pec; Owner: korva_owner

SELECT pg_catalog.setval('korva_pec.sq_frete_ctrc_nota', 99801, true);



-- Name: sq_frete_nota_entrada; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_frete_nota_entrada', 9310, true);



-- Name: sq_histor_conciliacao_extrato; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_histor_conciliacao_extrato', 1, true);



-- Name: sq_historico_bloqueio_cliente; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_historico_bloqueio_cliente', 1, true);



-- Name: sq_historico_homologacao; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_historico_homologacao', 1, false);



-- Name: sq_historico_limite_credito_rpl; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_historico_limite_credito_rpl', 1, true);



-- Name: sq_historico_manifesto; Type: SEQUENCE SET; Schema: korva_nfe; Owner: korva_owner

SELECT pg_catalog.setval('korva_nfe.sq_historico_manifesto', 1000000, false);



-- Name: sq_historico_nota_equipamento; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_historico_nota_equipamento', 9310, true);



-- Name: sq_historico_ocorrencia; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_historico_ocorrencia', 1, false);



-- Name: sq_historico_transacao_cartao; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_historico_transacao_cartao', 1, true);



-- Name: sq_homologacao_boleto; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_homologacao_boleto', 2, true);



-- Name: sq_instrucao_titulo; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_instrucao_titulo', 5, true);



-- Name: sq_integracao_log; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_integracao_log', 1, false);



-- Name: sq_inutilizacao_nfe; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_inutilizacao_nfe', 1, false);



-- Name: sq_item_conversao_receber; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_item_conversao_receber', 1, false);



-- Name: sq_item_entrada; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_item_entrada', 900000, false);



-- Name: sq_item_entrada_adicao; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_item_entrada_adicao', 900000, false);



-- Name: sq_item_entrada_bem; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_item_entrada_bem', 900000, false);



-- Name: sq_item_entrada_bem_ciap; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_item_entrada_bem_ciap', 900000, false);



-- Name: sq_item_entrada_grade; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_item_entrada_grade', 1, false);



-- Name: sq_item_entrada_processo; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_item_entrada_processo', 900000, false);



-- Name: sq_item_manifesto_carga; Type: SEQUENCE SET; Schema: korva_pec; Owner: korva_owner

SELECT pg_catalog.setval('korva_pec.sq_item_manifesto_carga', 99800, true);



-- Name: sq_item_nota_fiscal; Type: SEQUENCE SET; Schema: korva_nfe; Owner: korva_owner

SELECT pg_catalog.setval('korva_nfe.sq_item_nota_fiscal', 26, true);



-- Name: sq_item_pedido; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_item_pedido', 1000000, false);



-- Name: sq_item_pedido_expedir; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_item_pedido_expedir', 1, false);



-- Name: sq_item_pedido_exportacao; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_item_pedido_exportacao', 1, false);



-- Name: sq_item_pedido_lote; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_item_pedido_lote', 1, false);



-- Name: sq_item_reduvizo; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_item_reduvizo', 1, false);



-- Name: sq_item_reserva_caixa; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_item_reserva_caixa', 1, false);



-- Name: sq_item_reserva_pallet; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_item_reserva_pallet', 1, false);



-- Name: sq_item_saida_produto; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_item_saida_produto', 1, false);



-- Name: sq_item_saida_produto_lote; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_item_saida_produto_lote', 1, false);



-- Name: sq_layout_nota_fiscal; Type: SEQUENCE SET; Schema: korva_fis; Owner: korva_owner

SELECT pg_catalog.setval('korva_fis.sq_layout_nota_fiscal', 1, false);



-- Name: sq_liberacao_preco; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_liberacao_preco', 3, true);



-- Name: sq_liberacao_preco_produto; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_liberacao_preco_produto', 2, true);



-- Name: sq_limite_solicitacao; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_limite_solicitacao', 4, true);



-- Name: sq_link_recebimento_cheque; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_link_recebimento_cheque', 1, false);



-- Name: sq_localizacao_bem; Type: SEQUENCE SET; Schema: korva_fis; Owner: korva_owner

SELECT pg_catalog.setval('korva_fis.sq_localizacao_bem', 900000, false);



-- Name: sq_lote_validade; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_lote_validade', 900000, false);



-- Name: sq_manifesto_carga; Type: SEQUENCE SET; Schema: korva_pec; Owner: korva_owner

SELECT pg_catalog.setval('korva_pec.sq_manifesto_carga', 99800, true);



-- Name: sq_material_fornecedor; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_material_fornecedor', 1000, false);



-- Name: sq_mde_xmlnfe; Type: SEQUENCE SET; Schema: korva_fis; Owner: korva_owner

SELECT pg_catalog.setval('korva_fis.sq_mde_xmlnfe', 11, true);



-- Name: sq_mdeconsultaretorno; Type: SEQUENCE SET; Schema: korva_fis; Owner: korva_owner

SELECT pg_catalog.setval('korva_fis.sq_mdeconsultaretorno', 1000000, false);



-- Name: sq_mdfe; Type: SEQUENCE SET; Schema: korva_fis; Owner: korva_owner

SELECT pg_catalog.setval('korva_fis.sq_mdfe', 9303, true);



-- Name: sq_mdfe_grupo; Type: SEQUENCE SET; Schema: korva_fis; Owner: korva_owner

SELECT pg_catalog.setval('korva_fis.sq_mdfe_grupo', 8, true);



-- Name: sq_mdfe_motorista; Type: SEQUENCE SET; Schema: korva_fis; Owner: korva_owner

SELECT pg_catalog.setval('korva_fis.sq_mdfe_motorista', 3, true);



-- Name: sq_mdfe_numero_lote; Type: SEQUENCE SET; Schema: korva_fis; Owner: korva_owner

SELECT pg_catalog.setval('korva_fis.sq_mdfe_numero_lote', 1, false);



-- Name: sq_mdfe_seguro_averbacao; Type: SEQUENCE SET; Schema: korva_fis; Owner: korva_owner

SELECT pg_catalog.setval('korva_fis.sq_mdfe_seguro_averbacao', 1, false);



-- Name: sq_motivo_devolucao_venda; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_motivo_devolucao_venda', 97504, true);



-- Name: sq_movimento_bancario; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_movimento_bancario', 99003, true);



-- Name: sq_nota_entrada; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_nota_entrada', 900000, false);



-- Name: sq_nota_entrada_anexos; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_nota_entrada_anexos', 96970, true);



-- Name: sq_nota_entrada_carta_frete; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_nota_entrada_carta_frete', 800000000, false);



-- Name: sq_nota_entrada_custo; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_nota_entrada_custo', 9700, true);



-- Name: sq_nota_entrada_divergencia; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_nota_entrada_divergencia', 2, true);



-- Name: sq_nota_entrada_documentos; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_nota_entrada_documentos', 9400, true);



-- Name: sq_nota_entrada_invoice; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_nota_entrada_invoice', 1, false);



-- Name: sq_nota_entrada_ord_comp_gado; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_nota_entrada_ord_comp_gado', 1, false);



-- Name: sq_nota_fiscal; Type: SEQUENCE SET; Schema: korva_nfe; Owner: korva_owner

SELECT pg_catalog.setval('korva_nfe.sq_nota_fiscal', 1, false);



-- Name: sq_nota_fiscal_duplicata; Type: SEQUENCE SET; Schema: korva_nfe; Owner: korva_owner

SELECT pg_catalog.setval('korva_nfe.sq_nota_fiscal_duplicata', 1, false);



-- Name: sq_nota_saida; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_nota_saida', 957143, true);



-- Name: sq_nota_saida_desconto; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_nota_saida_desconto', 1, false);



-- Name: sq_notificacao; Type: SEQUENCE SET; Schema: korva; Owner: korva_owner

SELECT pg_catalog.setval('korva.sq_notificacao', 1, false);



-- Name: sq_notificacao_anexo; Type: SEQUENCE SET; Schema: korva; Owner: korva_owner

SELECT pg_catalog.setval('korva.sq_notificacao_anexo', 1, false);



-- Name: sq_numero_lote; Type: SEQUENCE SET; Schema: korva_nfe; Owner: korva_owner

SELECT pg_catalog.setval('korva_nfe.sq_numero_lote', 1, false);



-- Name: sq_numero_lote_nfce; Type: SEQUENCE SET; Schema: korva_pdv; Owner: korva_owner

SELECT pg_catalog.setval('korva_pdv.sq_numero_lote_nfce', 1, false);



-- Name: sq_numero_lote_nfe; Type: SEQUENCE SET; Schema: korva_pdv; Owner: korva_owner

SELECT pg_catalog.setval('korva_pdv.sq_numero_lote_nfe', 1, false);



-- Name: sq_objeto_custo_item_entrada; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_objeto_custo_item_entrada', 1, false);



-- Name: sq_ocorrencia_cliente; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_ocorrencia_cliente', 1, false);



-- Name: sq_ocorrencia_pedido; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_ocorrencia_pedido', 1, false);



-- Name: sq_ordem_compra_entregue; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_ordem_compra_entregue', 100000, true);



-- Name: sq_parametro_import_xml_cte; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_parametro_import_xml_cte', 1000, false);



-- Name: sq_pdv_log_tipo_emissao; Type: SEQUENCE SET; Schema: korva_pdv; Owner: korva_owner

SELECT pg_catalog.setval('korva_pdv.sq_pdv_log_tipo_emissao', 1, false);



-- Name: sq_pedido; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_pedido', 1, false);



-- Name: sq_pedido_distribuicao_rede; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_pedido_distribuicao_rede', 2, true);



-- Name: sq_pedido_integracao; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_pedido_integracao', 1, false);



-- Name: sq_preferencia_usuario; Type: SEQUENCE SET; Schema: korva; Owner: korva_owner

SELECT pg_catalog.setval('korva.sq_preferencia_usuario', 1, false);



-- Name: sq_recebimento_fatura; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_recebimento_fatura', 1, true);



-- Name: sq_recebimento_titulo; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_recebimento_titulo', 99003, true);



-- Name: sq_recebimento_titulo_cheque; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_recebimento_titulo_cheque', 1, false);



-- Name: sq_relacionamento_titulo_pagar; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_relacionamento_titulo_pagar', 1, false);



-- Name: sq_relacionamento_titulo_receber; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_relacionamento_titulo_receber', 1, false);



-- Name: sq_retorno_roteirizador; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_retorno_roteirizador', 1, false);



-- Name: sq_retorno_roteirizador_incon; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_retorno_roteirizador_incon', 1, false);



-- Name: sq_retorno_roteirizador_pedido; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_retorno_roteirizador_pedido', 1, false);



-- Name: sq_rom_componentes_pag_frete; Type: SEQUENCE SET; Schema: korva_fis; Owner: korva_owner

SELECT pg_catalog.setval('korva_fis.sq_rom_componentes_pag_frete', 1, false);



-- Name: sq_romaneio; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_romaneio', 1100, true);



-- Name: sq_romaneio_certificado; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_romaneio_certificado', 1, false);



-- Name: sq_romaneio_divergencia; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_romaneio_divergencia', 1, false);



-- Name: sq_romaneio_pagamento_frete; Type: SEQUENCE SET; Schema: korva_fis; Owner: korva_owner

SELECT pg_catalog.setval('korva_fis.sq_romaneio_pagamento_frete', 1, false);



-- Name: sq_romaneio_pagamento_prazo; Type: SEQUENCE SET; Schema: korva_fis; Owner: korva_owner

SELECT pg_catalog.setval('korva_fis.sq_romaneio_pagamento_prazo', 1, false);



-- Name: sq_romaneio_reduvizo; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_romaneio_reduvizo', 1, false);



-- Name: sq_romaneio_vale_pedagio; Type: SEQUENCE SET; Schema: korva_fis; Owner: korva_owner

SELECT pg_catalog.setval('korva_fis.sq_romaneio_vale_pedagio', 1, false);



-- Name: sq_safetrace; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_safetrace', 1, false);



-- Name: sq_safetrace_pedido; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_safetrace_pedido', 1, false);



-- Name: sq_senha_nota; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_senha_nota', 1, false);



-- Name: sq_supplier_pay_solicitacao; Type: SEQUENCE SET; Schema: korva_ven; Owner: korva_owner

SELECT pg_catalog.setval('korva_ven.sq_supplier_pay_solicitacao', 1, false);


--
-- PostgreSQL database dump complete
--




-- Name: sq_tipo_codbar; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_tipo_codbar', 341001, true);



-- Name: sq_titulo_pagar; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_titulo_pagar', 96011, true);



-- Name: sq_titulo_pagar_anexos; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_titulo_pagar_anexos', 96970, true);



-- Name: sq_titulo_pagar_aprovacao; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_titulo_pagar_aprovacao', 1, false);



-- Name: sq_titulo_pagar_modalidade; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_titulo_pagar_modalidade', 96903, true);



-- Name: sq_titulo_receber; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_titulo_receber', 992832, true);



-- Name: sq_titulo_receber_anexo; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_titulo_receber_anexo', 1, false);



-- Name: sq_titulo_receber_boleto; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_titulo_receber_boleto', 99612, true);



-- Name: sq_titulo_receber_observacao; Type: SEQUENCE SET; Schema: korva_fin; Owner: korva_owner

SELECT pg_catalog.setval('korva_fin.sq_titulo_receber_observacao', 2, true);



-- Name: sq_tributacao_entrada; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_tributacao_entrada', 900017, true);



-- Name: sq_tributacao_saida; Type: SEQUENCE SET; Schema: korva_fis; Owner: korva_owner

SELECT pg_catalog.setval('korva_fis.sq_tributacao_saida', 1, false);



-- Name: sq_usuario_preferencias; Type: SEQUENCE SET; Schema: korva; Owner: korva_owner

SELECT pg_catalog.setval('korva.sq_usuario_preferencias', 1, false);



-- Name: sq_vencimentos_nota; Type: SEQUENCE SET; Schema: korva_mat; Owner: korva_owner

SELECT pg_catalog.setval('korva_mat.sq_vencimentos_nota', 100000, false);


