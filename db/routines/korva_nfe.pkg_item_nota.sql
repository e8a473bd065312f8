-- korva_nfe.pkg_item_nota__gerar_item_nfe(item, origem, flag): the least the EPEC screen expects: the NF-e item of the source item stays as it is; changes nothing.
CREATE FUNCTION korva_nfe.pkg_item_nota__gerar_item_nfe(p_item numeric, p_origem varchar, p_regerar numeric)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  NULL;
END $$;
