-- ---- NFS-e of the e-document centre ----
-- Company 3 bills two services of slaughter for third parties (NFS-e 301 and
-- 302, series 1) to Supermercado Exemplo; both wait in typing.
-- `korva --tela nfse 9301 9302` shows them on the centre's NFS-e tab.
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento, numero,
                                   serie, especie, razao_social, origem, data_criacao, data_emissao,
                                   data_saida_entrada, valor_total, usuario_criacao)
VALUES (9301, 3, 'D', 1, 'S', 301, '1', 'NFS', 'Supermercado Exemplo Ltda', 'A', TIMESTAMP '2026-12-17 08:00:00',
        TIMESTAMP '2026-12-17 08:00:00', TIMESTAMP '2026-12-17 08:00:00', 4850.00, 'demo'),
       (9302, 3, 'D', 1, 'S', 302, '1', 'NFS', 'Supermercado Exemplo Ltda', 'A', TIMESTAMP '2026-12-17 08:10:00',
        TIMESTAMP '2026-12-17 08:10:00', TIMESTAMP '2026-12-17 08:10:00', 1290.50, 'demo');
